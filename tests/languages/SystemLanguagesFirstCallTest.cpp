// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The first calls of the two once-only language lists, made from many
// threads at once. This program makes no other call that could fill them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "languages/SystemLanguages.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

// A platform that counts how often its lists are read and lingers in each
// read, so that every thread reaches the first call while it is running.
class CountingPlatform : public testing::PassThroughServices {
 public:
  mutable std::atomic<int> systemReads{0};
  mutable std::atomic<int> localizationReads{0};

  void change(StringList system, StringList localizations) {
    const std::lock_guard lock(mutex_);
    system_ = std::move(system);
    localizations_ = std::move(localizations);
  }

  std::vector<std::string> platformSystemLanguages() const override {
    ++systemReads;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::lock_guard lock(mutex_);
    return system_;
  }

  std::vector<std::string> bundleLocalizations(const Bundle&) const override {
    ++localizationReads;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::lock_guard lock(mutex_);
    return localizations_;
  }

 private:
  mutable std::mutex mutex_;
  StringList system_ = {"de-DE", "de-AT", "ja-JP"};
  StringList localizations_ = {"en", "fr_CA"};
};

TEST(SystemLanguagesFirstCall, ComputesEachListOnceForSixteenThreads) {
  constexpr int kThreads = 16;
  CountingPlatform fake;
  const testing::ScopedServices installed(fake);

  std::latch start(kThreads);
  std::vector<StringList> baseSeen(kThreads);
  std::vector<StringList> deviceSeen(kThreads);
  std::vector<const StringList*> baseAddresses(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      // Half the threads start with each list, so both first calls overlap.
      if (i % 2 == 0) {
        baseAddresses[i] = &TongwellExtensions::baseSystemLanguages();
        deviceSeen[i] = internal::deviceLanguages();
      } else {
        deviceSeen[i] = internal::deviceLanguages();
        baseAddresses[i] = &TongwellExtensions::baseSystemLanguages();
      }
      baseSeen[i] = *baseAddresses[i];
    });
  }
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(fake.systemReads.load(), 1);
  EXPECT_EQ(fake.localizationReads.load(), 1);
  const StringList base = {"de", "ja"};
  const StringList device = {"en", "fr-CA"};
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(baseSeen[i], base) << "thread " << i;
    EXPECT_EQ(deviceSeen[i], device) << "thread " << i;
    EXPECT_EQ(baseAddresses[i], baseAddresses[0]) << "thread " << i;
  }

  // Later changes of the platform's lists are not seen.
  fake.change({"fr-FR"}, {"ko"});
  EXPECT_EQ(TongwellExtensions::baseSystemLanguages(), base);
  EXPECT_EQ(internal::deviceLanguages(), device);
  EXPECT_EQ(fake.systemReads.load(), 1);
  EXPECT_EQ(fake.localizationReads.load(), 1);
}

}  // namespace
}  // namespace tongwell
