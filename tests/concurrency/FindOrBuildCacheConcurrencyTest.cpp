// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Many threads missing the same key at the same moment: each may build, but
// the cache keeps one entry and every thread answers with that one value.
// Run under ThreadSanitizer by scripts/tsan.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/FindOrBuildCache.h"

namespace tongwell::platform {
namespace {

using StringCache = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;

TEST(FindOrBuildCacheConcurrency, ThreadsMissingOneKeyShareOneResult) {
  constexpr int kThreads = 32;
  for (int round = 0; round < 20; ++round) {
    StringCache cache(8);
    std::latch start(kThreads);
    std::vector<const std::string*> answers(kThreads);
    std::atomic<int> builds = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        auto value = cache.findOrBuild(std::string_view("key"), [&] {
          ++builds;
          return std::make_shared<const std::string>("value " + std::to_string(i));
        });
        answers[i] = value.get();
      });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_GE(builds.load(), 1);
    EXPECT_EQ(cache.size(), 1u);
    const std::string* kept = cache.find(std::string_view("key")).get();
    for (const std::string* answer : answers) EXPECT_EQ(answer, kept);
  }
}

TEST(FindOrBuildCacheConcurrency, ManyKeysPastTheBoundStayWithinIt) {
  constexpr int kThreads = 16;
  StringCache cache(16);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int i = 0; i < 2000; ++i) {
        std::string key = std::to_string((i * 7 + t) % 64);
        auto value = cache.findOrBuild(std::string_view(key),
                                       [&] { return std::make_shared<const std::string>(key); });
        ASSERT_EQ(*value, key);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_LE(cache.size(), 16u);
}

}  // namespace
}  // namespace tongwell::platform
