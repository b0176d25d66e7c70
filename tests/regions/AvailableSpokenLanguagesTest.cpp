// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The process-wide set of available spoken languages. This program holds a
// single test, so that its calls are the first in the process.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::ScopedServices;

// A platform offering a few locales, counting how often it is asked for them.
class FewLocales : public testing::PassThroughServices {
 public:
  std::vector<std::string> availableLocaleIdentifiers() const override {
    ++calls;
    return locales;
  }
  std::vector<std::string> locales = {"zh_Hant_TW", "pt_BR", "en_US", "en_GB", "fr", "en"};
  mutable std::atomic<int> calls{0};
};

TEST(AvailableSpokenLanguages, ComputedOnceUnderConcurrentFirstCalls) {
  FewLocales platform;
  ScopedServices scoped(platform);

  constexpr int kThreads = 8;
  std::vector<const StringSet*> answers(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&answers, t] { answers[t] = &TongwellExtensions::availableSpokenLanguages(); });
  }
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(platform.calls.load(), 1);
  for (const StringSet* answer : answers) EXPECT_EQ(answer, answers.front());
  EXPECT_EQ(*answers.front(), (StringSet{"cmn-TW", "pt-BR", "en", "fr"}));

  // Never refreshed: a later change of the platform's locales is not seen.
  platform.locales = {"de_DE"};
  EXPECT_EQ(&TongwellExtensions::availableSpokenLanguages(), answers.front());
  EXPECT_EQ(TongwellExtensions::availableSpokenLanguages(), (StringSet{"cmn-TW", "pt-BR", "en", "fr"}));
  EXPECT_EQ(platform.calls.load(), 1);
}

}  // namespace
}  // namespace tongwell
