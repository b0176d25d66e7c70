// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The languages of a region: the table's overrides and removals, India's
// subdivisions, the share query with its failures, and the two filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "regions/RegionLanguages.h"
#include "support/CaseNames.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::ScopedServices;

// A platform whose region-language shares are a fixed list for DE and unknown
// elsewhere, that records every share query and can fail either call.
class SharesPlatform : public testing::PassThroughServices {
 public:
  // One recorded call. A false hasBuffer marks the counting call and a true one the filling call;
  // the region is copied, so it stays readable after the caller's pointer is gone.
  struct Query {
    std::string region;
    double minimumShare;
    bool hasBuffer;
    int32_t capacity;
  };

  // The default holds en because the table removes it for DE at two thresholds, which makes the
  // removal observable.
  std::vector<std::string> delivered = {"de", "en", "tr"};
  bool failCount = false;
  bool failFill = false;
  std::vector<std::string> systemLanguages;
  std::map<std::string, std::optional<std::string>> canonical;  // identity for codes not listed
  mutable std::vector<Query> queries;

  // Null entries ask for the count, a buffer asks for the data. The requested minimum share is
  // recorded but not applied, so the tests see exactly the delivered codes at every threshold.
  int32_t regionLanguageShares(const char* region, double minimumShare, platform::LanguageShare* entries,
                               int32_t capacity, platform::Status* status) const override {
    queries.push_back({region, minimumShare, entries != nullptr, capacity});
    const bool counting = entries == nullptr;
    // A region other than DE fails already when counting, which callers can tell apart from a
    // successful count of zero.
    if (std::string(region) != "DE" || (counting ? failCount : failFill)) {
      *status = platform::kFailure;
      return 0;
    }
    const auto count = static_cast<int32_t>(delivered.size());
    // A buffer that is too small is an error, and nothing is written. A caller therefore has to
    // pass the capacity it got from the counting call.
    if (!counting && capacity < count) {
      *status = platform::kFailure;
      return count;
    }
    for (int32_t i = 0; !counting && i < count; ++i) {
      platform::LanguageShare& entry = entries[i];
      // Clearing the entry supplies the terminator that strncpy leaves out when a code fills the
      // space it is given.
      std::memset(&entry, 0, sizeof entry);
      std::strncpy(entry.language, delivered[i].c_str(), sizeof entry.language - 1);
      // The share is below the 0.6 of the popular threshold, yet such entries are expected there:
      // selecting by share is left to the platform and not repeated by the caller.
      entry.share = 0.5;
    }
    return count;
  }

  std::optional<std::string> canonicalLanguageIdentifier(std::string_view identifier) const override {
    // A listed code can map to std::nullopt, meaning that it has no canonical form. That differs
    // from an unlisted code, which comes back unchanged.
    const auto found = canonical.find(std::string(identifier));
    if (found != canonical.end()) return found->second;
    return std::string(identifier);
  }

  std::vector<std::string> platformSystemLanguages() const override { return systemLanguages; }
};

// Calls the internal lookup directly, so no language filter takes part and an absent answer stays
// distinguishable from an empty list.
OptionalStringList unfiltered(StringArg region, StringArg subdivision, RegionLanguageThreshold threshold) {
  return internal::languagesForRegion(region, subdivision, threshold);
}

// Wrapping the elements in a call lets lists appear inside gtest macros, where commas between bare
// braces would split the argument.
StringList list(std::initializer_list<const char*> elements) {
  return StringList(elements.begin(), elements.end());
}

// Answers that come from the table alone: overrides and subdivisions. None of
// them may ask the platform.
struct TableCase {
  std::optional<std::string> region;
  // Absent and empty both mean the region as a whole, whereas an unknown code such as XX gives an
  // empty list.
  std::optional<std::string> subdivision;
  RegionLanguageThreshold threshold;
  StringList expected;
};

class TableAnswerTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableAnswerTest, ComesFromTheTableWithoutAPlatformQuery) {
  const TableCase& row = GetParam();
  // Declared before the scope, so it is destroyed after it and outlives its installation.
  SharesPlatform platform;
  ScopedServices scope(platform);
  EXPECT_EQ(unfiltered(row.region, row.subdivision, row.threshold), row.expected);
  // This holds for the empty results too: an unknown subdivision is settled without asking the
  // platform about its region.
  EXPECT_TRUE(platform.queries.empty());
}

// Shared by the rows with an absent and an empty subdivision, which must give the same answer.
const StringList kIndiaMinimum =
    list({"hi", "hi-Latn", "bn", "te", "mr", "ta", "ur", "gu", "kn", "ml", "or", "pa", "en"});

// Thresholds select from a subdivision's shares: KA has three languages at the minimum and eight
// at All, and the values 7 and -1 act like All. The order can differ by threshold: JK lists
// ks-Deva before ur at the minimum, but ur first at the popular one.
INSTANTIATE_TEST_SUITE_P(
    RegionLanguages, TableAnswerTest,
    ::testing::Values(
        // An empty override still replaces the platform's answer.
        TableCase{"BE", std::nullopt, RegionLanguageThresholdPopular, {}},
        TableCase{"be", std::nullopt, RegionLanguageThresholdMinimum, list({"nl", "fr", "de"})},
        TableCase{"CH", std::nullopt, RegionLanguageThresholdPopular, list({"de", "fr", "it"})},
        TableCase{"IN", std::nullopt, RegionLanguageThresholdMinimum, kIndiaMinimum},
        TableCase{"IN", "", RegionLanguageThresholdMinimum, kIndiaMinimum},
        // Subdivisions: the region's own override plays no part.
        TableCase{"IN", "KA", RegionLanguageThresholdMinimum, list({"kn", "ur", "te"})},
        TableCase{"in", "ka", RegionLanguageThresholdMinimum, list({"kn", "ur", "te"})},
        TableCase{"IN", "KA", RegionLanguageThresholdAll,
                  list({"kn", "ur", "te", "hi", "hi-Latn", "mr", "ta", "tcy"})},
        TableCase{"IN", "KA", 7, list({"kn", "ur", "te", "hi", "hi-Latn", "mr", "ta", "tcy"})},
        TableCase{"IN", "KA", -1, list({"kn", "ur", "te", "hi", "hi-Latn", "mr", "ta", "tcy"})},
        TableCase{"IN", "JK", RegionLanguageThresholdMinimum,
                  list({"ks-Deva", "hi", "hi-Latn", "ur", "doi"})},
        TableCase{"IN", "JK", RegionLanguageThresholdPopular, list({"ur", "ks-Deva"})},
        // Shares of exactly 0.05 and 0.6 pass their own minimum.
        TableCase{"IN", "AR", RegionLanguageThresholdMinimum,
                  list({"njz", "adi", "ne", "bn", "hi", "hi-Latn", "as", "kkf", "tsj"})},
        TableCase{"IN", "NL", RegionLanguageThresholdPopular, list({"nag"})},
        TableCase{"IN", "PY", RegionLanguageThresholdPopular, list({"ta"})},
        TableCase{"IN", "ap", RegionLanguageThresholdPopular, list({"te", "ur"})},
        TableCase{"IN", "AP", RegionLanguageThresholdMinimum, list({"te", "ur"})},
        TableCase{"IN", "AP", RegionLanguageThresholdAll, list({"te", "ur", "hi", "hi-Latn"})},
        // Unknown subdivisions have no fallback to the region.
        TableCase{"IN", "XX", RegionLanguageThresholdMinimum, {}},
        TableCase{"FR", "KA", RegionLanguageThresholdAll, {}},
        TableCase{"FR", "IDF", RegionLanguageThresholdPopular, {}},
        TableCase{std::nullopt, "KA", RegionLanguageThresholdMinimum, {}},
        TableCase{"IN", std::string("KA\0", 3), RegionLanguageThresholdMinimum, {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) {
      // gtest needs unique names, and rows such as IN with KA and in with ka differ only in case,
      // so the index is part of the name.
      return testing::caseName(info.index, info.param.region.value_or("none") + "_" +
                                               info.param.subdivision.value_or("none") + "_" +
                                               std::to_string(info.param.threshold));
    });

TEST(RegionLanguagesTest, RemovalAppliesOnlyAtItsThreshold) {
  SharesPlatform platform;
  ScopedServices scope(platform);
  // The platform delivers de, en, tr; striking en leaves the other two in their order.
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdMinimum), list({"de", "tr"}));
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdPopular), list({"de", "tr"}));
  // All forms no key, and neither does any other value.
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdAll), list({"de", "en", "tr"}));
  // The lower-case code still reaches the platform as DE, since the fake would refuse anything
  // else.
  EXPECT_EQ(unfiltered("de", std::nullopt, 7), list({"de", "en", "tr"}));
}

TEST(RegionLanguagesTest, CountsThenFillsExactlyTheCountedEntries) {
  const std::vector<std::pair<RegionLanguageThreshold, double>> shares = {
      {RegionLanguageThresholdAll, 0.0},
      {RegionLanguageThresholdMinimum, 0.05},
      {RegionLanguageThresholdPopular, 0.6},
      {7, 0.0},
      {-3, 0.0}};
  for (const auto& [threshold, minimumShare] : shares) {
    SCOPED_TRACE(threshold);
    SharesPlatform platform;
    ScopedServices scope(platform);
    unfiltered("de", std::nullopt, threshold);
    // One call to count and one to fill, with no further queries.
    ASSERT_EQ(platform.queries.size(), 2u);
    EXPECT_EQ(platform.queries[0].region, "DE");
    EXPECT_FALSE(platform.queries[0].hasBuffer);
    EXPECT_EQ(platform.queries[0].capacity, 0);
    EXPECT_TRUE(platform.queries[1].hasBuffer);
    // The capacity equals the three codes delivered by default, exactly what the first call
    // returned.
    EXPECT_EQ(platform.queries[1].capacity, 3);
    for (const auto& query : platform.queries) EXPECT_EQ(query.minimumShare, minimumShare);
  }
}

TEST(RegionLanguagesTest, FailedCountIsAbsentAndFailedFillIsEmpty) {
  SharesPlatform platform;
  ScopedServices scope(platform);
  platform.failCount = true;
  // Without a count nothing is known about the region, so the answer is absent, and the size check
  // below shows that no fill is attempted.
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdMinimum), std::nullopt);
  EXPECT_EQ(platform.queries.size(), 1u);

  platform.failCount = false;
  platform.failFill = true;
  // Once the count has succeeded the region is known, so a failed fill yields a list that is
  // present but empty.
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdMinimum), StringList{});
}

TEST(RegionLanguagesTest, RegionsThePlatformCannotCountAreAbsent) {
  SharesPlatform platform;
  ScopedServices scope(platform);
  // QQ and the empty code fail in the fake's count, so they take the same path as a failed count.
  EXPECT_EQ(unfiltered("QQ", std::nullopt, RegionLanguageThresholdMinimum), std::nullopt);
  EXPECT_EQ(unfiltered("", std::nullopt, RegionLanguageThresholdMinimum), std::nullopt);
  EXPECT_EQ(unfiltered(std::nullopt, std::nullopt, RegionLanguageThresholdMinimum), std::nullopt);
  // A NUL would cut the code short to DE.
  platform.queries.clear();
  // The explicit length of 4 keeps the NUL and the X. The code has to be turned down before any
  // query, as a C string would end after DE and return Germany's languages.
  EXPECT_EQ(unfiltered(std::string("DE\0X", 4), std::nullopt, RegionLanguageThresholdMinimum), std::nullopt);
  EXPECT_TRUE(platform.queries.empty());
}

TEST(RegionLanguagesTest, ZeroLanguagesGiveAnEmptyList) {
  SharesPlatform platform;
  platform.delivered = {};
  ScopedServices scope(platform);
  // A successful count of zero is an answer in itself: an empty list, not an absent one.
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdMinimum), StringList{});
}

TEST(RegionLanguagesTest, PlatformCodesAreCanonicalizedInHyphenFormWithoutDuplicates) {
  SharesPlatform platform;
  // Traced in order: iw becomes he, sr_Latn becomes sr-Latn, the second he is dropped as a
  // duplicate, bad has no canonical form and is dropped, and en stays.
  platform.delivered = {"iw", "sr_Latn", "he", "bad", "en"};
  platform.canonical = {{"iw", "he"}, {"bad", std::nullopt}};
  ScopedServices scope(platform);
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdAll), list({"he", "sr-Latn", "en"}));
  // The same list with en struck by the table, so removal works together with canonicalization.
  EXPECT_EQ(unfiltered("DE", std::nullopt, RegionLanguageThresholdMinimum), list({"he", "sr-Latn"}));
}

TEST(RegionLanguagesTest, FiltersOutsideTheNamedValuesFilterNothing) {
  SharesPlatform platform;
  ScopedServices scope(platform);
  for (RegionLanguageFilter filter :
       {RegionLanguageFilterNone, RegionLanguageFilter{7}, RegionLanguageFilter{-1}}) {
    SCOPED_TRACE(filter);
    EXPECT_EQ(TongwellExtensions::languagesForRegion("DE", std::nullopt, RegionLanguageThresholdAll, filter),
              list({"de", "en", "tr"}));
    // Without an effective filter the absent answer passes through, while the two named filters
    // turn it into an empty list.
    EXPECT_EQ(
        TongwellExtensions::languagesForRegion("QQ", std::nullopt, RegionLanguageThresholdMinimum, filter),
        std::nullopt);
  }
}

// A matcher that picks the preference itself when it is available, and
// otherwise falls back to the first available entry as the real one does.
class MatchingPlatform : public SharesPlatform {
 public:
  // Returns one answer for each preference, in the same order, so callers can pair them by index.
  std::vector<std::optional<std::string>> bestLocalizationForEach(
      const platform::EntryList& candidates, const std::vector<std::string>& preferences) const override {
    const std::vector<std::string> available = candidates.copied();
    std::vector<std::optional<std::string>> chosen;
    for (const std::string& preference : preferences) {
      if (std::find(available.begin(), available.end(), preference) != available.end()) {
        chosen.emplace_back(preference);
      } else if (!available.empty()) {
        // An answer is therefore no proof of a match. With candidates tr, fr, de the preference en
        // yields tr, and a caller has to compare the two before keeping en.
        chosen.emplace_back(available.front());
      } else {
        // Only an empty candidate list leaves a preference without an answer.
        chosen.emplace_back();
      }
    }
    return chosen;
  }
};

TEST(RegionLanguagesTest, FilteredListsFollowTheRegionLanguagesAndAreNeverAbsent) {
  MatchingPlatform platform;
  platform.systemLanguages = {"tr", "fr", "de"};
  ScopedServices scope(platform);
  // The region's order de, tr is kept over the system's tr, fr, de. Here en drops out because it
  // is not a system language, and fr because the region does not have it.
  EXPECT_EQ(TongwellExtensions::languagesForRegion("DE", std::nullopt, RegionLanguageThresholdAll,
                                                   RegionLanguageFilterSystemLanguages),
            list({"de", "tr"}));
  EXPECT_EQ(TongwellExtensions::languagesForRegion("IN", "JK", RegionLanguageThresholdPopular,
                                                   RegionLanguageFilterKeyboardLanguages),
            list({"ur", "ks-Deva"}));
  for (RegionLanguageFilter filter :
       {RegionLanguageFilterSystemLanguages, RegionLanguageFilterKeyboardLanguages}) {
    // The unfiltered answer for QQ is absent; filtering turns it into an empty list.
    EXPECT_EQ(
        TongwellExtensions::languagesForRegion("QQ", std::nullopt, RegionLanguageThresholdMinimum, filter),
        StringList{});
    // An empty override stays empty, so the matcher's fallback must not bring in a language.
    EXPECT_EQ(
        TongwellExtensions::languagesForRegion("BE", std::nullopt, RegionLanguageThresholdPopular, filter),
        StringList{});
  }
}

TEST(RegionLanguagesTest, TableLookupIsExact) {
  // The assertion guards the dereference on the next line. India has a row of its own but no
  // shares in it; those belong to its subdivisions.
  ASSERT_TRUE(internal::regionLanguageDataForRegionCode("IN", std::nullopt));
  EXPECT_TRUE(internal::regionLanguageDataForRegionCode("IN", std::nullopt)->shares().empty());
  const auto karnataka = internal::regionLanguageDataForRegionCode("IN", "KA");
  ASSERT_TRUE(karnataka);
  // These are the same eight languages that KA gives at RegionLanguageThresholdAll.
  EXPECT_EQ(karnataka->shares().size(), 8u);
  // Lower-case codes work in languagesForRegion only because they are upper-cased before this
  // lookup, which itself compares exactly.
  EXPECT_FALSE(internal::regionLanguageDataForRegionCode("in", std::nullopt));
  EXPECT_FALSE(internal::regionLanguageDataForRegionCode("IN", "ka"));
  // An empty subdivision finds no row here, so the caller has to turn it into an absent one first.
  EXPECT_FALSE(internal::regionLanguageDataForRegionCode("IN", ""));
  EXPECT_FALSE(internal::regionLanguageDataForRegionCode("FR", std::nullopt));
  // DE has an entry for the region itself, but a subdivision does not fall back to it.
  EXPECT_FALSE(internal::regionLanguageDataForRegionCode("DE", "KA"));
}

// The real platform's data for Germany, where the table strikes en.
TEST(RegionLanguagesRealDataTest, GermanyLacksEnglishOnlyAtTheAdjustedThresholds) {
  const auto all = unfiltered("DE", std::nullopt, RegionLanguageThresholdAll);
  const auto minimum = unfiltered("DE", std::nullopt, RegionLanguageThresholdMinimum);
  // Both lists are dereferenced below, so an absent answer has to stop the test here.
  ASSERT_TRUE(all);
  ASSERT_TRUE(minimum);
  // The real data must contain en at All; otherwise its absence at the minimum would not show the
  // removal.
  EXPECT_NE(std::find(all->begin(), all->end(), "en"), all->end());
  EXPECT_EQ(std::find(minimum->begin(), minimum->end(), "en"), minimum->end());
  EXPECT_EQ(minimum->front(), "de");
  EXPECT_LT(minimum->size(), all->size());
  EXPECT_EQ(unfiltered("QQ", std::nullopt, RegionLanguageThresholdMinimum), std::nullopt);
}

TEST(RegionLanguagesRealDataTest, KeyboardLanguagesOfJammuAndKashmir) {
  // The languages come from the table, but which of them have a keyboard is decided by the real
  // platform and matcher. Both must survive, in the table's order.
  EXPECT_EQ(TongwellExtensions::languagesForRegion("IN", "JK", RegionLanguageThresholdPopular,
                                                   RegionLanguageFilterKeyboardLanguages),
            list({"ur", "ks-Deva"}));
}

}  // namespace
}  // namespace tongwell
