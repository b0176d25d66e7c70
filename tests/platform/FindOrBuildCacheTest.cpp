// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/FindOrBuildCache.h"

namespace tongwell::platform {
namespace {

using StringCache = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;

// The value is shared and const, so a caller's handle stays valid after the cache drops the entry,
// and no holder can change what others see.
StringCache::Handle make(std::string value) { return std::make_shared<const std::string>(std::move(value)); }

TEST(FindOrBuildCache, BuildsOnceAndAnswersTheKeptValue) {
  StringCache cache(4);
  int builds = 0;
  // Counts its calls, so that a second build shows even though it would give an equal string.
  auto build = [&] {
    ++builds;
    return make("built");
  };
  auto first = cache.findOrBuild(std::string_view("a"), build);
  auto second = cache.findOrBuild(std::string_view("a"), build);
  EXPECT_EQ(builds, 1);
  // Compares addresses: the second answer must be the kept object itself, not an equal copy.
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(*cache.find(std::string_view("a")), "built");
  EXPECT_EQ(cache.find(std::string_view("b")), nullptr);
}

TEST(FindOrBuildCache, DropsTheLeastRecentlyUsed) {
  StringCache cache(2);
  // With no weigher given, each value counts as one, so a bound of 2 means two entries.
  cache.findOrBuild(std::string_view("a"), [] { return make("1"); });
  cache.findOrBuild(std::string_view("b"), [] { return make("2"); });
  cache.find(std::string_view("a"));  // "b" is now the least recently used
  cache.findOrBuild(std::string_view("c"), [] { return make("3"); });
  EXPECT_EQ(cache.find(std::string_view("b")), nullptr);
  EXPECT_NE(cache.find(std::string_view("a")), nullptr);
  EXPECT_NE(cache.find(std::string_view("c")), nullptr);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(FindOrBuildCache, ReadsAKeptValueInPlaceAndMarksItRecentlyUsed) {
  StringCache cache(2);
  std::string seen;
  const auto copy = [&](const std::string& value) { seen = value; };
  // On a miss read answers false and does not call `copy`, so `seen` stays as it was.
  EXPECT_FALSE(cache.read(std::string_view("a"), copy));
  EXPECT_EQ(seen, "");
  cache.findOrBuild(std::string_view("a"), [] { return make("1"); });
  cache.findOrBuild(std::string_view("b"), [] { return make("2"); });
  EXPECT_TRUE(cache.read(std::string_view("a"), copy));  // "b" is now the least recently used
  EXPECT_EQ(seen, "1");
  cache.findOrBuild(std::string_view("c"), [] { return make("3"); });
  EXPECT_EQ(cache.find(std::string_view("b")), nullptr);
  EXPECT_NE(cache.find(std::string_view("a")), nullptr);
}

TEST(FindOrBuildCache, WeighsValuesAndNeverKeepsOneHeavierThanTheBound) {
  struct Length {
    size_t operator()(const std::string& value) const { return value.size(); }
  };
  // Weighs each value by its length. "xx" and "yyy" make 2 + 3 = 5, which is exactly the bound and
  // still fits. "z" would make 6, so "a" goes and 3 + 1 = 4 remain.
  FindOrBuildCache<std::string, std::string, StringHash, StringEqual, Length> cache(5);
  cache.findOrBuild(std::string_view("a"), [] { return make("xx"); });
  cache.findOrBuild(std::string_view("b"), [] { return make("yyy"); });
  EXPECT_EQ(cache.weight(), 5u);
  cache.findOrBuild(std::string_view("c"), [] { return make("z"); });  // drops "a"
  EXPECT_EQ(cache.find(std::string_view("a")), nullptr);
  EXPECT_EQ(cache.weight(), 4u);
  // Nine characters can never fit in 5. Making room first would empty the cache for nothing, so
  // "b" and "c" must both survive.
  auto heavy = cache.findOrBuild(std::string_view("d"), [] { return make("too heavy"); });
  EXPECT_EQ(*heavy, "too heavy");  // answered, not kept, nothing dropped for it
  EXPECT_EQ(cache.find(std::string_view("d")), nullptr);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(FindOrBuildCache, AnswersButDoesNotKeepAFailedBuild) {
  StringCache cache(2);
  // A null handle stands for a failed build. It is passed on to the caller but not remembered, so
  // the next call for the same key runs its builder and can succeed.
  EXPECT_EQ(cache.findOrBuild(std::string_view("a"), [] { return StringCache::Handle(); }), nullptr);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(*cache.findOrBuild(std::string_view("a"), [] { return make("later"); }), "later");
}

TEST(FindOrBuildCache, ABoundOfZeroKeepsNothing) {
  StringCache cache(0);
  // Even a value of weight one exceeds a bound of zero, so it is answered without being kept. The
  // temporary handle then owns the string, and lives until the comparison is done.
  EXPECT_EQ(*cache.findOrBuild(std::string_view("a"), [] { return make("1"); }), "1");
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace tongwell::platform
