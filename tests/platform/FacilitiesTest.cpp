// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <syslog.h>

#include <set>
#include <string>

#include "platform/Facilities.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

TEST(SizeLimitedCache, EvictsTheLeastRecentlyUsedEntry) {
  SizeLimitedCache<std::string, int> cache(2);
  cache.insert("a", 1);
  cache.insert("b", 2);
  EXPECT_EQ(cache.find("a"), 1);  // "b" is now the least recently used
  cache.insert("c", 3);
  EXPECT_EQ(cache.find("b"), std::nullopt);
  cache.insert("a", 10);  // replaced, and used again
  cache.insert("d", 4);
  EXPECT_EQ(cache.find("c"), std::nullopt);
  EXPECT_EQ(cache.find("a"), 10);
  EXPECT_EQ(cache.find("d"), 4);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(ListHelpers, KeepTheFirstOccurrenceInOrder) {
  UniqueList<std::string> list;
  for (const char* value : {"b", "a", "b"}) list.append(value);
  EXPECT_EQ(std::move(list).take(), (std::vector<std::string>{"b", "a"}));
  // Past the length at which a set is kept beside it, with repeats of
  // values from before that length and after.
  UniqueList<int> longList;
  std::vector<int> expected;
  for (int i = 0; i < 40; ++i) {
    longList.append(i);
    longList.append(i / 2);
    longList.append(0);
    expected.push_back(i);
  }
  EXPECT_EQ(std::move(longList).take(), expected);
  EXPECT_EQ(withoutDuplicates(std::vector<std::string>{"x", "y", "x", "z", "y"}),
            (std::vector<std::string>{"x", "y", "z"}));
}

TEST(SizeLimitedCache, CapacityZeroHoldsNothing) {
  SizeLimitedCache<std::string, int> cache(0);
  cache.insert("a", 1);
  EXPECT_EQ(cache.find("a"), std::nullopt);
}

TEST(RandomBelow, StaysBelowTheBoundAndReachesEveryValue) {
  EXPECT_EQ(services().randomBelow(0), 0u);
  EXPECT_EQ(services().randomBelow(1), 0u);
  std::set<uint32_t> seen;
  for (int i = 0; i < 1000; ++i) {
    const uint32_t value = services().randomBelow(4);
    ASSERT_LT(value, 4u);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(FaultLog, EnabledFollowsTheLogMask) {
  const int saved = setlogmask(LOG_UPTO(LOG_ERR));
  EXPECT_TRUE(services().faultLogEnabled());
  // Asking must not change the mask.
  EXPECT_TRUE(services().faultLogEnabled());
  setlogmask(LOG_MASK(LOG_DEBUG));
  EXPECT_FALSE(services().faultLogEnabled());
  setlogmask(saved);
}

}  // namespace
}  // namespace tongwell::platform
