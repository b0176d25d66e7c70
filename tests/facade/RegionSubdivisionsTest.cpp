// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The subdivision list as a program linked with libtongwell.so reads it.
#include <gtest/gtest.h>
#include <tongwell/RegionSubdivisions.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tongwell {
namespace {

TEST(RegionSubdivisions, AreTheCodesWithoutTheRegionInByteOrder) {
  const std::vector<std::string> india = regionSubdivisions("IN");
  EXPECT_NE(std::find(india.begin(), india.end(), "KA"), india.end());
  EXPECT_TRUE(std::is_sorted(india.begin(), india.end()));
  EXPECT_EQ(regionSubdivisions("in"), india);
  EXPECT_EQ(regionSubdivisions("iN"), india);
}

TEST(RegionSubdivisions, AreEmptyWithoutAnyToName) {
  for (const char* region : {"ZZ", "", "IN-KA", "XYZ"})
    EXPECT_EQ(regionSubdivisions(region), std::vector<std::string>()) << region;
}

}  // namespace
}  // namespace tongwell
