// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The region catalogue: regions of a language, the supported regions, the
// exemplar region of a language, continents and containment, against ICU's
// real region data.
#include <gtest/gtest.h>
#include <unicode/uregion.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "regions/RegionCatalogue.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::ScopedServices;

// One row pairs an argument with the expected answers of two lookups. In region, std::nullopt is
// an absent argument; in the other two fields it is the expected absent answer, which is not the
// same as an empty string.
struct ContainmentCase {
  StringArg region;
  OptionalString continent;
  OptionalString container;
};

TEST(RegionCatalogueTest, ContainingRegions) {
  // The container is one step up, while the continent may lie several steps up: US is directly in
  // 021, and 021 is in turn in 019, so US answers 019 and 021. For 021 both answers coincide. The
  // row with an embedded NUL has length 3; cut at the NUL it would read as US and wrongly find
  // containers.
  const std::vector<ContainmentCase> cases = {
      {"US", "019", "021"},
      {"DE", "150", "155"},
      {"021", "019", "019"},
      // ICU keeps groupings such as Latin America out of containment.
      {"419", std::nullopt, std::nullopt},
      // The world has no container, a continent lies in no continent.
      {"001", std::nullopt, std::nullopt},
      {"019", std::nullopt, "001"},
      // ICU's codes are case-sensitive.
      {"us", std::nullopt, std::nullopt},
      {"ZZ", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
      {"\xC3\x9CS", std::nullopt, std::nullopt},
      {std::string_view("US\0", 3), std::nullopt, std::nullopt},
      {"\xFF", std::nullopt, std::nullopt},
  };
  for (const ContainmentCase& row : cases) {
    SCOPED_TRACE(row.region ? std::string(*row.region) : "(absent)");
    EXPECT_EQ(TongwellExtensions::containingContinentOfRegion(row.region), row.continent);
    EXPECT_EQ(TongwellExtensions::containingRegionOfRegion(row.region), row.container);
  }
}

// ICU's own answer for a code: the container of the region it names.
OptionalString icuContainer(const char* code, bool continent) {
  // ICU calls do nothing when the status they receive already holds an error, so it has to start
  // as U_ZERO_ERROR.
  UErrorCode status = U_ZERO_ERROR;
  const URegion* region = uregion_getRegionFromCode(code, &status);
  // A code that names no region ends here, which makes ICU's refusal comparable with the absent
  // answer of the lookups.
  if (U_FAILURE(status) || region == nullptr) return std::nullopt;
  // The typed call climbs until it meets a continent; the other returns the immediate parent. For
  // US they give 019 and 021.
  const URegion* container = continent ? uregion_getContainingRegionOfType(region, URGN_CONTINENT)
                                       : uregion_getContainingRegion(region);
  // No container is a regular result rather than an error: the world has none, and a continent has
  // no continent above it.
  if (container == nullptr) return std::nullopt;
  return std::string(uregion_getRegionCode(container));
}

// Two-letter codes are answered from a table read from ICU once; every one,
// including aliases ("UK") and codes of no region, answers as ICU does.
TEST(RegionCatalogueTest, EveryTwoLetterCodeIsContainedAsIcuSays) {
  // This walks all 26 * 26 = 676 codes from AA to ZZ. The expected values are asked of ICU at run
  // time, so the check follows whichever region data is linked in.
  for (char first = 'A'; first <= 'Z'; ++first) {
    for (char second = 'A'; second <= 'Z'; ++second) {
      // The terminating NUL is needed because the array is also passed to ICU as a C string.
      const char code[] = {first, second, '\0'};
      SCOPED_TRACE(code);
      EXPECT_EQ(TongwellExtensions::containingContinentOfRegion(code), icuContainer(code, true));
      EXPECT_EQ(TongwellExtensions::containingRegionOfRegion(code), icuContainer(code, false));
    }
  }
}

TEST(RegionCatalogueTest, ContainingRegionOfAType) {
  EXPECT_EQ(internal::containingRegionOfType(URGN_SUBCONTINENT, "US"), "021");
  // The climb goes through every level: US, 021, 019, 001.
  EXPECT_EQ(internal::containingRegionOfType(URGN_WORLD, "US"), "001");
  EXPECT_EQ(internal::containingRegionOfType(URGN_CONTINENT, "us"), std::nullopt);
  // US is itself a territory, but a region does not contain itself, and nothing above it is a
  // territory, so the answer is absent.
  EXPECT_EQ(internal::containingRegionOfType(URGN_TERRITORY, "US"), std::nullopt);
  // Values above and below ICU's enumeration give an absent answer, just like a type with no
  // match.
  EXPECT_EQ(internal::containingRegionOfType(99, "US"), std::nullopt);
  EXPECT_EQ(internal::containingRegionOfType(-1, "US"), std::nullopt);
}

TEST(RegionCatalogueTest, RegionsOfAType) {
  const StringList continents = TongwellExtensions::availableContinents();
  // Sorting a copy keeps the expectation independent of the order in which the continents are
  // returned.
  StringList sorted = continents;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (StringList{"002", "009", "019", "142", "150"}));
  EXPECT_EQ(internal::availableRegionsOfType(URGN_WORLD), StringList{"001"});
  const StringList territories = internal::availableRegionsOfType(URGN_TERRITORY);
  // Only membership is checked, since the full list of territories depends on the ICU data.
  EXPECT_NE(std::find(territories.begin(), territories.end(), "US"), territories.end());
  // Not region types: ICU must never see them.
  EXPECT_EQ(internal::availableRegionsOfType(7), StringList{});
  // Both ends are covered, far above the enumeration and below zero, so a check of the upper bound
  // alone would not do.
  EXPECT_EQ(internal::availableRegionsOfType(1000), StringList{});
  EXPECT_EQ(internal::availableRegionsOfType(-1), StringList{});
}

TEST(RegionCatalogueTest, SupportedRegionsLeaveOutSyriaAndNorthKorea) {
  const std::vector<std::string> platformCodes = platform::services().isoRegionCodes();
  // Both codes must be in the platform's list first. Otherwise their absence below would prove
  // nothing, and the size comparison would be off.
  ASSERT_NE(std::find(platformCodes.begin(), platformCodes.end(), "SY"), platformCodes.end());
  ASSERT_NE(std::find(platformCodes.begin(), platformCodes.end(), "KP"), platformCodes.end());

  // Bound by reference on purpose: a copy would have its own address, and the identity check at
  // the end would fail.
  const StringSet& regions = TongwellExtensions::supportedRegions();
  EXPECT_FALSE(regions.contains("SY"));
  EXPECT_FALSE(regions.contains("KP"));
  EXPECT_TRUE(regions.contains("US"));
  // Exactly two codes may go missing. As the result is a set, this also requires that the
  // platform's list has no duplicates.
  EXPECT_EQ(regions.size(), platformCodes.size() - 2);
  EXPECT_EQ(&TongwellExtensions::supportedRegions(), &regions);
}

TEST(RegionCatalogueTest, ExemplarRegions) {
  // A region in the identifier wins, with either separator, so en-GB and en_GB give GB. Without
  // one a typical region is supplied, as TW for zh-Hant, except that plain en has no exemplar in
  // any letter case.
  const std::vector<std::pair<StringArg, OptionalString>> cases = {
      {"en", std::nullopt}, {"EN", std::nullopt},
      {"En", std::nullopt}, {"en-GB", "GB"},
      {"en_GB", "GB"},      {"fr", "FR"},
      {"zh-Hant", "TW"},    {"sr", "RS"},
      {"pt_BR", "BR"},      {std::nullopt, std::nullopt},
  };
  for (const auto& [language, region] : cases) {
    SCOPED_TRACE(language ? std::string(*language) : "(absent)");
    EXPECT_EQ(TongwellExtensions::exemplarRegionForLanguage(language), region);
  }
}

// A platform whose region shares of a language are a fixed list for "de_CH"
// only, recording the queries and able to fail either call.
class RegionSharesPlatform : public testing::PassThroughServices {
 public:
  // CH appears twice so that callers have a duplicate to drop.
  std::vector<std::string> delivered = {"CH", "LI", "CH", "DE"};
  bool failCount = false;
  bool failFill = false;
  mutable std::vector<std::pair<std::string, double>> queries;

  // Follows a two-call protocol: null entries ask for the count, and a second call with a buffer
  // fills it.
  int32_t languageRegionShares(const char* language, double minimumShare, platform::RegionShare* entries,
                               int32_t capacity, platform::Status* status) const override {
    // Recorded before any failure or early return, so refused queries are visible to the tests
    // too.
    queries.emplace_back(language, minimumShare);
    const bool counting = entries == nullptr;
    if (counting ? failCount : failFill) {
      *status = platform::kFailure;
      return 0;
    }
    // The match is exact, and another spelling yields zero entries without a failure status.
    if (std::string(language) != "de_CH") return 0;
    const auto count = static_cast<int32_t>(delivered.size());
    // Writes no more than the capacity, yet the full count is returned either way.
    for (int32_t i = 0; !counting && i < std::min(count, capacity); ++i) {
      // Zeroing first guarantees a terminator, because strncpy is limited to one byte less than
      // the field.
      std::memset(&entries[i], 0, sizeof entries[i]);
      std::strncpy(entries[i].region, delivered[i].c_str(), sizeof entries[i].region - 1);
    }
    return count;
  }
};

TEST(RegionCatalogueTest, RegionsForALanguageKeepThePlatformOrderWithoutDuplicates) {
  RegionSharesPlatform platform;
  ScopedServices scope(platform);
  // CH, LI, CH, DE becomes CH, LI, DE: the first occurrence keeps its place.
  EXPECT_EQ(TongwellExtensions::regionsForLanguage("de_CH", RegionLanguageThresholdAll),
            (StringList{"CH", "LI", "DE"}));
  // Used as received: neither canonicalized nor case-changed.
  ASSERT_EQ(platform.queries.size(), 2u);
  EXPECT_EQ(platform.queries[0].first, "de_CH");
  EXPECT_EQ(TongwellExtensions::regionsForLanguage("de-ch", RegionLanguageThresholdAll), StringList{});
  EXPECT_EQ(platform.queries.back().first, "de-ch");
}

TEST(RegionCatalogueTest, RegionsForALanguageUseTheThresholdsShare) {
  const std::vector<std::pair<RegionLanguageThreshold, double>> shares = {
      {RegionLanguageThresholdAll, 0.0},
      {RegionLanguageThresholdMinimum, 0.05},
      {RegionLanguageThresholdPopular, 0.6},
      {9, 0.0},
      {-1, 0.0}};
  for (const auto& [threshold, minimumShare] : shares) {
    SCOPED_TRACE(threshold);
    // A new platform for each row keeps the recorded queries to this threshold alone.
    RegionSharesPlatform platform;
    ScopedServices scope(platform);
    TongwellExtensions::regionsForLanguage("de_CH", threshold);
    ASSERT_FALSE(platform.queries.empty());
    // The count and the fill must ask for the same share, or the buffer size would not fit the
    // entries.
    for (const auto& query : platform.queries) EXPECT_EQ(query.second, minimumShare);
  }
}

TEST(RegionCatalogueTest, RegionsForALanguageFailToAnEmptyList) {
  RegionSharesPlatform platform;
  ScopedServices scope(platform);
  platform.failCount = true;
  // A failed count gives an empty list here, not an absent one.
  EXPECT_EQ(TongwellExtensions::regionsForLanguage("de_CH", RegionLanguageThresholdAll), StringList{});
  platform.failCount = false;
  platform.failFill = true;
  EXPECT_EQ(TongwellExtensions::regionsForLanguage("de_CH", RegionLanguageThresholdAll), StringList{});
  // With both failures off again and the log cleared, the empty answers below can only stem from
  // the arguments. Cut at its NUL, the second one would read de_CH and find regions.
  platform.failFill = false;
  platform.queries.clear();
  EXPECT_EQ(TongwellExtensions::regionsForLanguage(std::nullopt, RegionLanguageThresholdAll), StringList{});
  EXPECT_EQ(
      TongwellExtensions::regionsForLanguage(std::string_view("de_CH\0x", 7), RegionLanguageThresholdAll),
      StringList{});
  EXPECT_TRUE(platform.queries.empty());
}

TEST(RegionCatalogueRealDataTest, RegionsForALanguage) {
  const StringList german = TongwellExtensions::regionsForLanguage("de", RegionLanguageThresholdPopular);
  EXPECT_NE(std::find(german.begin(), german.end(), "DE"), german.end());
  EXPECT_NE(std::find(german.begin(), german.end(), "AT"), german.end());
  EXPECT_EQ(TongwellExtensions::regionsForLanguage("qqq", RegionLanguageThresholdAll), StringList{});
  // An unknown threshold has to behave like RegionLanguageThresholdAll with real data as well.
  EXPECT_EQ(TongwellExtensions::regionsForLanguage("de", 9),
            TongwellExtensions::regionsForLanguage("de", RegionLanguageThresholdAll));
}

}  // namespace
}  // namespace tongwell
