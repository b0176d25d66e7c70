// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Concurrent first calls on several bundles share one localization cache.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "StringBundles.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::copyOfBundle;
using testing::GlobalLanguages;
using testing::kEnglishFrenchBundle;
using testing::kGermanEnglishBundle;
using testing::ScopedServices;
using testing::TemporaryDirectory;

TEST(LocalizedStringInDeviceLanguage, ConcurrentCallersSeeWholeEntries) {
  TemporaryDirectory directory;
  // One list leads to two different greetings, so an entry handed to the wrong kind of bundle
  // would show as a mismatch.
  GlobalLanguages platform({"fr-FR", "de-DE", "en-US"});
  ScopedServices scoped(platform);
  struct Expected {
    Bundle bundle;
    std::string greeting;
  };
  std::vector<Expected> bundles;
  // Eight bundles, four of each kind; the distinct names give each copy an entry of its own.
  for (int i = 0; i < 4; ++i) {
    bundles.push_back({copyOfBundle(directory, kEnglishFrenchBundle, "fr" + std::to_string(i)), "Bonjour"});
    bundles.push_back({copyOfBundle(directory, kGermanEnglishBundle, "de" + std::to_string(i)),
                       "Hallo aus dem zweiten Bündel"});
  }

  constexpr int kThreads = 8;
  constexpr int kRounds = 50;
  // Each thread writes only its own element, so no lock is needed; the counts are read after the
  // joins.
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it; the rest is captured by reference and
    // outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      // With 8 bundles, thread 3 starts at bundle 3 and its round 6 reads bundle 1, as (3 + 6) % 8
      // = 1.
      for (int round = 0; round < kRounds; ++round) {
        // Each thread walks the bundles from its own starting point.
        const Expected& expected = bundles[(t + round) % bundles.size()];
        if (TongwellExtensions::localizedStringInDeviceLanguageForKey(expected.bundle, "greeting") !=
            expected.greeting) {
          ++wrong[t];
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();

  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  // Each bundle's localization was chosen exactly once.
  EXPECT_EQ(platform.reads(), static_cast<int>(bundles.size()));
}

}  // namespace
}  // namespace tongwell
