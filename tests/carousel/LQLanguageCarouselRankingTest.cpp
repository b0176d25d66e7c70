// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "carousel/FakeCarouselPlatform.h"
#include "support/ScopedServices.h"
#include "tongwell/LQLanguageCarousel.h"

namespace tongwell {
namespace {

using testing::FakeCarouselPlatform;
using testing::ScopedServices;
using ItemList = LQLanguageCarousel::ItemList;

// Exercises the order in which a carousel ranks its items. The identifiers go to the platform's
// matcher together with the preferred languages, the region's languages and the system languages,
// in that order; the matched items are taken and the rest are offered again until none remain or
// the matcher gives nothing usable. The fixture's fake platform records calls, preference lists
// and faults, and a test can replace its matcher to steer single passes. Results are compared as
// positions in the caller's list, so they also prove that the caller's own objects come back.
ItemList makeItems(const std::vector<std::string>& identifiers) {
  ItemList items;
  for (const auto& identifier : identifiers)
    items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(identifier));
  return items;
}

// The positions in `items` of the ranked objects; -1 for an object that is
// not one of the caller's.
std::vector<int> positions(const ItemList& ranked, const ItemList& items) {
  // Objects are compared by pointer, so a copy with the same identifier would show as -1. The
  // inner loop doesn't stop at a match: an object that stands twice in the list reports its last
  // position.
  std::vector<int> result;
  for (const auto& item : ranked) {
    int position = -1;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] == item) position = static_cast<int>(i);
    }
    result.push_back(position);
  }
  return result;
}

// Exposes the ranking that the queue uses, and guesses a region of its own.
class RegionalCarousel : public LQLanguageCarousel {
 public:
  using LQLanguageCarousel::rankedItems;
  // Takes effect only when the ranking is asked to use a guessed region; otherwise no language of
  // FO reaches the matcher.
  OptionalString guessedRegion() const override { return "FO"; }
};

// Makes the ranking callable from a test while keeping the library's own guessed region, which is
// absent. It is the counterpart to the regional class in the table of platform lists.
class TestCarousel : public LQLanguageCarousel {
 public:
  using LQLanguageCarousel::rankedItems;
};

class LQLanguageCarouselRankingTest : public ::testing::Test {
 protected:
  FakeCarouselPlatform platform;
  // Declared after the platform because members are destroyed in reverse order: the services stop
  // referring to the fake before the fake itself goes away.
  ScopedServices scoped{platform};
};

TEST_F(LQLanguageCarouselRankingTest, RanksByPreferredThenRegionThenSystemLanguages) {
  struct Row {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> system;
    OptionalStringList preferred;
    std::optional<std::string> region;
    std::vector<std::string> preferences;  // what the matcher is asked to serve
    std::vector<int> ranked;               // positions of the ranked items
  };
  // In "served first, then fallback" the matcher is asked for en and then it, so positions 1 and 2
  // lead and de, which nobody asked for, ends the list. In the first row the second en is missing
  // from the result, because one item is kept per identifier. A language that is both preferred
  // and a system language is passed on twice, not merged.
  const Row rows[] = {
      {"first item of each identifier",
       {"en", "en", "fr"},
       {},
       StringList{"fr", "en"},
       std::nullopt,
       {"fr", "en"},
       {2, 0}},
      {"unserved items in fallback order",
       {"de", "it", "ja", "it"},
       {},
       std::nullopt,
       std::nullopt,
       {},
       {0, 1, 2}},
      {"served first, then fallback",
       {"de", "en", "it"},
       {"it"},
       StringList{"en"},
       std::nullopt,
       {"en", "it"},
       {1, 2, 0}},
      // FO's languages at the minimum threshold come from the library's own table: fo, da.
      {"region between preferred and system",
       {"sv", "da", "en", "fo"},
       {"sv"},
       StringList{"en"},
       "FO",
       {"en", "fo", "da", "sv"},
       {2, 3, 1, 0}},
      {"region alone", {"da", "fo"}, {}, std::nullopt, "FO", {"fo", "da"}, {1, 0}},
      {"empty region", {"da", "fo"}, {"da"}, std::nullopt, "", {"da"}, {0, 1}},
      {"region without languages", {"da", "fo"}, {"da"}, std::nullopt, "ZZ", {"da"}, {0, 1}},
      {"empty preferred list", {"da", "fo"}, {"fo"}, StringList{}, std::nullopt, {"fo"}, {1, 0}},
      {"same language preferred and system",
       {"fr", "en"},
       {"en"},
       StringList{"en"},
       std::nullopt,
       {"en", "en"},
       {1, 0}},
      {"case-sensitive identifiers", {"EN", "en"}, {}, StringList{"en"}, std::nullopt, {"en"}, {1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what earlier rows recorded, so the preference lists and faults checked below belong
    // to this row.
    platform.forget();
    const ItemList items = makeItems(row.items);
    const ItemList ranked =
        LQLanguageCarousel().rankedItemsFromItems(items, row.system, row.preferred, row.region);
    EXPECT_EQ(positions(ranked, items), row.ranked);
    // Without this the loop below would pass when the matcher was never asked.
    ASSERT_FALSE(platform.preferenceLists.empty());
    // Each pass must get the full preference list again; languages already served are not removed
    // from it between passes.
    for (const auto& preferences : platform.preferenceLists) EXPECT_EQ(preferences, row.preferences);
    EXPECT_TRUE(platform.faults.empty());
  }
}

TEST_F(LQLanguageCarouselRankingTest, EmptyRegionMakesNoRegionQuery) {
  const ItemList items = makeItems({"en"});
  LQLanguageCarousel().rankedItemsFromItems(items, {}, std::nullopt, "");
  EXPECT_EQ(platform.count("regionLanguageShares"), 0);
  // An unknown region does cost a query, even though it yields no languages. The count is not
  // reset in between, so 1 means this call alone asked.
  LQLanguageCarousel().rankedItemsFromItems(items, {}, std::nullopt, "ZZ");
  EXPECT_EQ(platform.count("regionLanguageShares"), 1);
}

TEST_F(LQLanguageCarouselRankingTest, KeepsTheMatchersFallbackOrder) {
  // Answers with the last identifier on offer. For de, it, ja that is ja, then it, then de, giving
  // positions 2, 1, 0 in three passes. A ranking that appended the remainder after the first pass
  // would give 2, 0, 1.
  platform.matcher = [](const std::vector<std::string>& available, const std::vector<std::string>&) {
    return std::vector<std::string>{available.back()};
  };
  const ItemList items = makeItems({"de", "it", "ja"});
  EXPECT_EQ(
      positions(LQLanguageCarousel().rankedItemsFromItems(items, {}, std::nullopt, std::nullopt), items),
      (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(platform.count("preferredLocalizations"), 3);
}

TEST_F(LQLanguageCarouselRankingTest, SeveralMatchesOfOnePassKeepTheMatchersOrder) {
  // Answers with everything on offer, reversed: en-GB, en-AU, en-US, en-GB. The first en-GB stands
  // for the item at position 0, not 3, and the repeated one adds nothing, hence 0, 2, 1. As that
  // uses up all the items, no second pass follows.
  platform.matcher = [](const std::vector<std::string>& available, const std::vector<std::string>&) {
    return std::vector<std::string>(available.rbegin(), available.rend());
  };
  const ItemList items = makeItems({"en-GB", "en-US", "en-AU", "en-GB"});
  EXPECT_EQ(
      positions(LQLanguageCarousel().rankedItemsFromItems(items, {}, StringList{"en"}, std::nullopt), items),
      (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(platform.count("preferredLocalizations"), 1);
}

// Items that serve a language equally come in the order of ICU's matcher:
// those whose likely subtags are a paradigm locale's (en-US-POSIX is en-US)
// first, the others as given. Gaelic is served by every English alike.
TEST(LQLanguageCarouselRanking, EqualItemsFollowTheMatchersPreferenceForParadigmLocales) {
  // This test doesn't use the fixture, so the real matcher decides the order and not the fake. In
  // the second row en-US-POSIX moves from last place to first, while en-ER and en-CA keep their
  // order behind it.
  const std::vector<std::pair<std::vector<std::string>, std::vector<int>>> rows = {
      {{"en-US", "en-ER", "en-US-POSIX"}, {0, 2, 1}},
      {{"en-ER", "en-CA", "en-US-POSIX"}, {2, 0, 1}},
      {{"en-CA", "en-ER"}, {0, 1}},
  };
  for (const auto& [identifiers, expected] : rows) {
    const ItemList items = makeItems(identifiers);
    EXPECT_EQ(positions(LQLanguageCarousel().rankedItemsFromItems(items, {}, StringList{"de-DE", "nnp", "gd"},
                                                                  "ZA"),
                        items),
              expected)
        << identifiers.front();
  }
}

TEST_F(LQLanguageCarouselRankingTest, EmptyItemListIsReportedWithoutAskingThePlatform) {
  EXPECT_TRUE(LQLanguageCarousel().rankedItemsFromItems({}, {"en"}, StringList{"en"}, "FO").empty());
  // Compares the whole call list: with no items, neither the region's languages nor the matcher
  // may be asked for, although a region and preferences were given.
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"faultLog"}));
  // Stops here on failure, since the lines below index into the list.
  ASSERT_EQ(platform.faults.size(), 1u);
  EXPECT_NE(platform.faults[0].find("\"languages.count > 0\""), std::string::npos) << platform.faults[0];
  EXPECT_NE(platform.faults[0].find("rankedItemsFromItems"), std::string::npos) << platform.faults[0];
  EXPECT_NE(platform.faults[0].find("LQLanguageCarousel"), std::string::npos) << platform.faults[0];
}

TEST_F(LQLanguageCarouselRankingTest, EmptyMatchEndsTheRankingWithWhatItHas) {
  int passes = 0;
  platform.matcher = [&](const std::vector<std::string>& available,
                         const std::vector<std::string>& preferences) {
    // The first pass serves fr and the second answers with nothing. The ranking then ends with
    // position 1 alone: en and de are left out and not appended, and no third pass is made.
    return ++passes == 1 ? testing::exactMatch(available, preferences) : std::vector<std::string>{};
  };
  const ItemList items = makeItems({"en", "fr", "de"});
  EXPECT_EQ(
      positions(LQLanguageCarousel().rankedItemsFromItems(items, {}, StringList{"fr"}, std::nullopt), items),
      (std::vector<int>{1}));
  EXPECT_EQ(passes, 2);
  ASSERT_EQ(platform.faults.size(), 1u);
  EXPECT_NE(platform.faults[0].find("\"preferred.count > 0\""), std::string::npos) << platform.faults[0];
}

TEST_F(LQLanguageCarouselRankingTest, MatchOutsideTheListEndsTheRanking) {
  platform.matcher = [](const std::vector<std::string>&, const std::vector<std::string>&) {
    // No item has this identifier, so nothing can be taken off the list. Asking again with the
    // same list would never end, which is why a single call is expected.
    return std::vector<std::string>{"xx"};
  };
  const ItemList items = makeItems({"en"});
  EXPECT_TRUE(LQLanguageCarousel().rankedItemsFromItems(items, {}, std::nullopt, std::nullopt).empty());
  EXPECT_EQ(platform.count("preferredLocalizations"), 1);
}

TEST_F(LQLanguageCarouselRankingTest, NullEntriesAreSkipped) {
  // The nulls still count as places in the caller's list, so the one real item is reported at
  // position 1.
  const ItemList items = {nullptr, LQLanguageCarouselItem::initWithLanguageIdentifier("en"), nullptr};
  EXPECT_EQ(
      positions(LQLanguageCarousel().rankedItemsFromItems(items, {}, std::nullopt, std::nullopt), items),
      (std::vector<int>{1}));
  EXPECT_TRUE(LQLanguageCarousel().rankedItemsFromItems({nullptr}, {}, std::nullopt, std::nullopt).empty());
  // The single fault comes from the second call: a list holding nothing but nulls is treated like
  // an empty one. Skipping nulls beside a real item is not reported.
  EXPECT_EQ(platform.faults.size(), 1u);
}

TEST_F(LQLanguageCarouselRankingTest, GathersThePlatformListsItIsAskedFor) {
  platform.systemLanguages = {"sv"};
  platform.preferredLanguages = {"en", "fr"};
  struct Row {
    bool usePreferredLanguages;
    bool useGuessedRegion;
    bool regional;
    std::vector<std::string> preferences;
  };
  // The lists are joined as preferred, region, system. The system languages are always present;
  // the others appear only when their flag is on, and the region's only if the class also guesses
  // one.
  const Row rows[] = {
      {false, false, false, {"sv"}},
      {true, false, false, {"en", "fr", "sv"}},
      {false, true, false, {"sv"}},  // LQLanguageCarousel guesses no region
      {true, true, false, {"en", "fr", "sv"}},
      {false, false, true, {"sv"}},
      {false, true, true, {"fo", "da", "sv"}},
      {true, true, true, {"en", "fr", "fo", "da", "sv"}},
  };
  // No language in the table matches this item and it is the only one, so it is ranked by fallback
  // in one pass. That allows the check for exactly one preference list.
  const ItemList items = makeItems({"xx"});
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "preferred " << row.usePreferredLanguages << " region "
                                      << row.useGuessedRegion << " regional " << row.regional);
    platform.forget();
    const ItemList ranked =
        row.regional ? RegionalCarousel().rankedItems(items, row.usePreferredLanguages, row.useGuessedRegion)
                     : TestCarousel().rankedItems(items, row.usePreferredLanguages, row.useGuessedRegion);
    EXPECT_EQ(positions(ranked, items), (std::vector<int>{0}));
    ASSERT_EQ(platform.preferenceLists.size(), 1u);
    EXPECT_EQ(platform.preferenceLists[0], row.preferences);
    EXPECT_EQ(platform.count("platformSystemLanguages"), 1);
    // The user's preferred languages must not even be read unless they are wanted.
    EXPECT_EQ(platform.count("userPreferredLanguages"), row.usePreferredLanguages ? 1 : 0);
  }
}

TEST(LQLanguageCarouselGuessedRegionTest, IsAbsentForTheLibrarysOwnCarousel) {
  // An absent value, not an empty string. Carousels that want a region in their ranking have to
  // override this method.
  EXPECT_EQ(LQLanguageCarousel().guessedRegion(), std::nullopt);
}

}  // namespace
}  // namespace tongwell
