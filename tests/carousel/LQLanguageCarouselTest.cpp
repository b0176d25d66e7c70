// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "carousel/FakeCarouselPlatform.h"
#include "carousel/MergedDuplicates.h"
#include "support/ScopedServices.h"
#include "tongwell/LQLanguageCarousel.h"

namespace tongwell {
namespace {

using testing::FakeCarouselPlatform;
using testing::ScopedServices;
using Item = LQLanguageCarousel::Item;
using ItemList = LQLanguageCarousel::ItemList;

// Exercises the carousel as a whole, from the item list through the settings to the queue that is
// handed out. A rebuild optionally merges duplicates, then ranks the items or, with randomize on,
// shuffles them, and stores the result as the queue. Taking the next item walks that queue with an
// index and starts over at the end if cycle is on. Setters that shape the queue rebuild it at
// once, while those for cycle, queue and index change just their own field. The fake platform
// supplies languages and random draws and records calls, which shows when a rebuild took place.
Item makeItem(const std::string& identifier, LQCarouselData data = nullptr) {
  return LQLanguageCarouselItem::initWithLanguageIdentifier(identifier, std::move(data));
}

LQCarouselData text(const char* value) { return LQCarouselItemData::fromString(value); }

class LQLanguageCarouselTest : public ::testing::Test {
 protected:
  FakeCarouselPlatform platform;
  // Has to follow the platform, so that it is destroyed first and never outlives the fake it was
  // given.
  ScopedServices scoped{platform};
  // Distinct identifiers that the fake matcher hands out in list order.
  const ItemList three{makeItem("de"), makeItem("en"), makeItem("fr")};
};

TEST_F(LQLanguageCarouselTest, DefaultCarouselIsEmptyWithEveryFlagOff) {
  LQLanguageCarousel carousel;
  EXPECT_FALSE(carousel.cycle());
  EXPECT_FALSE(carousel.mergeDuplicates());
  EXPECT_FALSE(carousel.randomize());
  EXPECT_FALSE(carousel.rankingUsesGuessedRegion());
  EXPECT_FALSE(carousel.rankingUsesPreferredLanguages());
  EXPECT_FALSE(carousel.weightedRepetition());
  // Absent differs from empty: a carousel that was never given items has no list at all, and its
  // queue is absent too.
  EXPECT_EQ(carousel.items(), std::nullopt);
  EXPECT_EQ(carousel.queue(), std::nullopt);
  EXPECT_EQ(carousel.queueIndex(), 0u);
  EXPECT_EQ(carousel.nextItem(), nullptr);
}

TEST_F(LQLanguageCarouselTest, InitWithItemsRanksTwiceAndTurnsOnCycleAndWeightedRepetition) {
  platform.systemLanguages = {"fr"};
  const auto carousel = LQLanguageCarousel::initWithItems(three);
  EXPECT_TRUE(carousel->cycle());
  EXPECT_TRUE(carousel->weightedRepetition());
  EXPECT_FALSE(carousel->mergeDuplicates());
  EXPECT_FALSE(carousel->randomize());
  EXPECT_FALSE(carousel->rankingUsesGuessedRegion());
  EXPECT_FALSE(carousel->rankingUsesPreferredLanguages());
  EXPECT_EQ(carousel->items(), three);
  // The system language fr puts the third item first; the other two follow in the order given.
  EXPECT_EQ(carousel->queue(), (ItemList{three[2], three[0], three[1]}));
  EXPECT_EQ(carousel->allItems(), carousel->queue());
  EXPECT_EQ(carousel->queueIndex(), 0u);
  // Each rebuild reads the system languages once, and construction causes two rebuilds. Code that
  // changes which setters construction goes through will show up in this count.
  EXPECT_EQ(platform.count("platformSystemLanguages"), 2);
  EXPECT_EQ(platform.count("userPreferredLanguages"), 0);
}

TEST_F(LQLanguageCarouselTest, EmptyAndAbsentItemListsGiveNothing) {
  const std::optional<ItemList> lists[] = {ItemList{}, std::nullopt};
  for (const auto& list : lists) {
    SCOPED_TRACE(list ? "empty" : "absent");
    platform.forget();
    const auto carousel = LQLanguageCarousel::initWithItems(list);
    // The queue mirrors the kind of nothing it was given: empty stays empty and absent stays
    // absent.
    EXPECT_EQ(carousel->queue(), list);
    EXPECT_EQ(carousel->allItems(), list);
    // Cycle is on here, so starting over must not read the first entry of a queue that has none.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(carousel->nextItem(), nullptr);
    EXPECT_EQ(carousel->queueIndex(), 0u);
    // Not even a fault is logged. The carousel doesn't start a ranking for an empty list, whereas
    // calling the ranking directly with one reports a fault.
    EXPECT_TRUE(platform.calls.empty());
  }
}

TEST_F(LQLanguageCarouselTest, HandsOutTheQueueWithAndWithoutCycle) {
  struct Step {
    int item;  // position in the queue of the answer; -1 for absent
    uint64_t indexAfter;
  };
  struct Row {
    bool cycle;
    std::vector<Step> steps;
  };
  // The index is the position of the next item, so it is 3 after the last one. Starting over is
  // left to the following call: with cycle on, it finds 3, goes back to 0, hands out the first
  // item and leaves 1. With cycle off, the index stays at 3 and each further answer is absent.
  const Row rows[] = {
      {true, {{0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {2, 3}, {0, 1}}},
      {false, {{0, 1}, {1, 2}, {2, 3}, {-1, 3}, {-1, 3}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.cycle ? "cycle on" : "cycle off");
    const auto carousel = LQLanguageCarousel::initWithItems(three);
    carousel->setCycle(row.cycle);
    for (const auto& step : row.steps) {
      // Positions in the queue equal positions in the original list, because the fake has no
      // system languages here to reorder them.
      EXPECT_EQ(carousel->nextItem(), step.item < 0 ? nullptr : three[step.item]);
      EXPECT_EQ(carousel->queueIndex(), step.indexAfter);
    }
  }
}

TEST_F(LQLanguageCarouselTest, AtTheEndWithoutCycleResettingTheIndexOrRebuildingStartsOver) {
  // Three ways back to the start. The last sets randomize to the value it already has, which works
  // only because that setter rebuilds without comparing.
  const std::function<void(LQLanguageCarousel&)> restarts[] = {
      [](LQLanguageCarousel& c) { c.setQueueIndex(0); },
      [](LQLanguageCarousel& c) { c.reloadQueue(); },
      [](LQLanguageCarousel& c) { c.setRandomize(false); },
  };
  for (const auto& restart : restarts) {
    const auto carousel = LQLanguageCarousel::initWithItems(three);
    carousel->setCycle(false);
    // Three calls use up the queue and the fourth is already absent; the fifth, below, shows that
    // the end is a lasting state.
    for (int i = 0; i < 4; ++i) carousel->nextItem();
    ASSERT_EQ(carousel->nextItem(), nullptr);
    restart(*carousel);
    EXPECT_EQ(carousel->nextItem(), three[0]);
  }
}

TEST_F(LQLanguageCarouselTest, IndexPastTheEndRestartsOnlyWithCycle) {
  for (const bool cycle : {true, false}) {
    SCOPED_TRACE(cycle);
    const auto carousel = LQLanguageCarousel::initWithItems(three);
    carousel->setCycle(cycle);
    // An index beyond the queue is accepted as it is, without being cut to the queue's length.
    // With cycle off it is still 10 after the call, so a longer queue set later would be read from
    // there.
    carousel->setQueueIndex(10);
    EXPECT_EQ(carousel->nextItem(), cycle ? three[0] : nullptr);
    EXPECT_EQ(carousel->queueIndex(), cycle ? 1u : 10u);
  }
}

TEST_F(LQLanguageCarouselTest, NonRebuildingSettersTouchOnlyTheirOwnField) {
  const auto carousel = LQLanguageCarousel::initWithItems(three);
  carousel->nextItem();
  carousel->nextItem();
  // From here on the call list covers the setters alone and not the rankings of the construction.
  platform.forget();

  carousel->setCycle(false);
  carousel->setCycle(true);
  EXPECT_EQ(carousel->queueIndex(), 2u);
  EXPECT_EQ(carousel->queue(), three);

  // A shorter queue with the index past its end: not reset, so it acts as
  // an index past the end.
  const ItemList shorter{three[1]};
  carousel->setQueue(shorter);
  EXPECT_EQ(carousel->queue(), shorter);
  EXPECT_EQ(carousel->items(), three);
  EXPECT_EQ(carousel->queueIndex(), 2u);
  carousel->setCycle(false);
  // The index 2 lies past a queue of one entry, so the answer is absent. With cycle back on, the
  // same index leads to a restart at the only entry.
  EXPECT_EQ(carousel->nextItem(), nullptr);
  carousel->setCycle(true);
  EXPECT_EQ(carousel->nextItem(), three[1]);

  carousel->setQueueIndex(0);
  EXPECT_EQ(carousel->queue(), shorter);
  carousel->setQueue(std::nullopt);
  EXPECT_EQ(carousel->nextItem(), nullptr);
  // No setter or call since the record was cleared reached the platform, which proves that the
  // queue was not rebuilt.
  EXPECT_TRUE(platform.calls.empty());
}

TEST_F(LQLanguageCarouselTest, RebuildingSettersRebuildAlsoForAnUnchangedValue) {
  struct Row {
    const char* name;
    std::function<void(LQLanguageCarousel&)> set;
  };
  const Row rows[] = {
      {"setItems", [&](LQLanguageCarousel& c) { c.setItems(three); }},
      {"setMergeDuplicates", [](LQLanguageCarousel& c) { c.setMergeDuplicates(false); }},
      {"setRandomize", [](LQLanguageCarousel& c) { c.setRandomize(false); }},
      {"setRankingUsesGuessedRegion", [](LQLanguageCarousel& c) { c.setRankingUsesGuessedRegion(false); }},
      {"setRankingUsesPreferredLanguages",
       [](LQLanguageCarousel& c) { c.setRankingUsesPreferredLanguages(false); }},
      {"setWeightedRepetition true", [](LQLanguageCarousel& c) { c.setWeightedRepetition(true); }},
      {"setWeightedRepetition false", [](LQLanguageCarousel& c) { c.setWeightedRepetition(false); }},
      {"reloadQueue", [](LQLanguageCarousel& c) { c.reloadQueue(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto carousel = LQLanguageCarousel::initWithItems(three);
    carousel->nextItem();
    carousel->nextItem();
    // The platform's lists are read anew at each rebuild.
    platform.systemLanguages = {"fr"};
    // The language was changed after construction, so the old queue has de first and a rebuilt one
    // has fr first. Clearing the record leaves only the setter's calls to count.
    platform.forget();
    row.set(*carousel);
    EXPECT_EQ(carousel->queueIndex(), 0u);
    // Exactly one read means exactly one rebuild; a setter that rebuilt twice would draw a random
    // order twice as well.
    EXPECT_EQ(platform.count("platformSystemLanguages"), 1);
    EXPECT_EQ(carousel->queue(), (ItemList{three[2], three[0], three[1]}));
    // The platform is shared by all rows. If fr stayed in place, the next carousel would start
    // with the expected queue and its row would no longer prove a rebuild.
    platform.systemLanguages = {};
  }
}

TEST_F(LQLanguageCarouselTest, RebuildWithAnEmptyListKeepsTheIndex) {
  const auto carousel = LQLanguageCarousel::initWithItems(three);
  carousel->nextItem();
  carousel->nextItem();
  carousel->setItems(ItemList{});
  EXPECT_EQ(carousel->queue(), ItemList{});
  // A rebuild with items sets the index to 0, but one with an empty list replaces the queue and
  // leaves the index alone.
  EXPECT_EQ(carousel->queueIndex(), 2u);
  EXPECT_EQ(carousel->nextItem(), nullptr);
  carousel->setItems(std::nullopt);
  EXPECT_EQ(carousel->queue(), std::nullopt);
  EXPECT_EQ(carousel->queueIndex(), 0u);  // cycle reset it on the last nextItem
}

TEST_F(LQLanguageCarouselTest, RankingUsesThePreferredLanguagesWhenAskedTo) {
  platform.preferredLanguages = {"en"};
  const auto carousel = LQLanguageCarousel::initWithItems(three);
  // The preferred language is already known to the platform but has no influence until the flag is
  // turned on.
  EXPECT_EQ(carousel->queue(), three);
  carousel->setRankingUsesPreferredLanguages(true);
  // Only en is preferred, so it moves to the front, and de and fr keep their order.
  EXPECT_EQ(carousel->queue(), (ItemList{three[1], three[0], three[2]}));
  EXPECT_GT(platform.count("userPreferredLanguages"), 0);
}

// Guesses the Faroe Islands, whose languages are fo and da.
class FaroeseCarousel : public LQLanguageCarousel {
 public:
  OptionalString guessedRegion() const override { return "FO"; }
};

TEST_F(LQLanguageCarouselTest, DerivedGuessedRegionTakesEffectForItsCarousels) {
  const ItemList items{makeItem("en"), makeItem("da"), makeItem("fo")};
  // The class is passed as a template argument so that the object created is of the derived type;
  // its override is then reached through the ordinary virtual call.
  const auto carousel = LQLanguageCarousel::initWithItems<FaroeseCarousel>(items);
  // With the flag still off the override changes nothing, and the items stay as given.
  EXPECT_EQ(carousel->queue(), items);
  carousel->setRankingUsesGuessedRegion(true);
  // The region's languages are asked for as fo, then da. The item for en is served by neither and
  // falls to the end.
  EXPECT_EQ(carousel->queue(), (ItemList{items[2], items[1], items[0]}));

  const auto plain = LQLanguageCarousel::initWithItems(items);
  plain->setRankingUsesGuessedRegion(true);
  EXPECT_EQ(plain->queue(), items);
}

// Ranks by reversing the list.
class ReversingCarousel : public LQLanguageCarousel {
 protected:
  // The two flags are ignored, and the platform is not asked for anything.
  ItemList rankedItems(const ItemList& items, bool, bool) const override {
    return {items.rbegin(), items.rend()};
  }
};

TEST_F(LQLanguageCarouselTest, DerivedRankingBuildsTheQueueFromTheStart) {
  const auto carousel = LQLanguageCarousel::initWithItems<ReversingCarousel>(three);
  // The first queue already comes from the override. Building it inside the base class constructor
  // would not work, since a virtual call there reaches only the base version.
  EXPECT_EQ(carousel->queue(), (ItemList{three[2], three[1], three[0]}));
  EXPECT_EQ(platform.count("preferredLocalizations"), 0);
}

TEST_F(LQLanguageCarouselTest, ShuffleDrawsOncePerItemFromTheShrinkingPool) {
  const ItemList items{makeItem("a"), makeItem("b"), makeItem("c"), makeItem("d")};
  // Set before construction, but randomize is off then, so no draw is used until it is turned on
  // below.
  platform.draws = {2, 0, 1, 0};
  const auto carousel = LQLanguageCarousel::initWithItems(items);
  platform.forget();
  carousel->setRandomize(true);
  // Pool abcd: 2 takes c; abd: 0 takes a; bd: 1 takes d; b.
  EXPECT_EQ(carousel->queue(), (ItemList{items[2], items[0], items[3], items[1]}));
  // The bound is the number of items left. The last draw is made although a single item leaves no
  // choice, so four items cost four draws.
  EXPECT_EQ(platform.bounds, (std::vector<uint32_t>{4, 3, 2, 1}));
  // The shuffle takes the place of the ranking and does not run on top of it: neither the matcher
  // nor the system languages are used.
  EXPECT_EQ(platform.count("preferredLocalizations"), 0);
  EXPECT_EQ(platform.count("platformSystemLanguages"), 0);

  // Starting over repeats the same order without drawing again.
  platform.forget();
  for (int i = 0; i < 4; ++i) carousel->nextItem();
  // The fifth call passes the end and gets the first item of the stored queue again.
  EXPECT_EQ(carousel->nextItem(), items[2]);
  EXPECT_TRUE(platform.calls.empty());
}

TEST_F(LQLanguageCarouselTest, WithRandomizeOnEveryRebuildDrawsANewOrder) {
  const std::function<void(LQLanguageCarousel&)> setters[] = {
      [](LQLanguageCarousel& c) { c.setWeightedRepetition(false); },
      [](LQLanguageCarousel& c) { c.setRankingUsesPreferredLanguages(true); },
      [](LQLanguageCarousel& c) { c.setRankingUsesGuessedRegion(true); },
  };
  for (const auto& set : setters) {
    const auto carousel = LQLanguageCarousel::initWithItems(three);
    carousel->setRandomize(true);
    carousel->nextItem();
    platform.forget();
    platform.draws = {2, 1, 0};
    set(*carousel);
    // From de, en, fr the draw 2 takes fr, then 1 takes en from de, en, and 0 takes de.
    EXPECT_EQ(carousel->queue(), (ItemList{three[2], three[1], three[0]}));
    EXPECT_EQ(carousel->queueIndex(), 0u);
    EXPECT_EQ(platform.bounds, (std::vector<uint32_t>{3, 2, 1}));
    // Holds even for the setter that turns the preferred languages on: while randomize is on, the
    // ranking settings cause a rebuild but have no part in the order.
    EXPECT_EQ(platform.count("userPreferredLanguages"), 0);
    platform.draws = {};
  }
}

TEST_F(LQLanguageCarouselTest, DrawOutsideTheBoundTakesTheLastEntry) {
  // Both draws are beyond their bounds of 2 and 1. Each takes the last item left, so b comes first
  // and then a, and no entry outside the pool is read.
  platform.draws = {7, 7};
  const ItemList items{makeItem("a"), makeItem("b")};
  LQLanguageCarousel carousel;
  // Set while there are no items, so the shuffle happens when the items arrive.
  carousel.setRandomize(true);
  carousel.setItems(items);
  EXPECT_EQ(carousel.queue(), (ItemList{items[1], items[0]}));
}

// Data of a caller's own kind that says it equals any value.
class EqualToAnything : public LQCarouselItemData {
 public:
  // Equality becomes one-sided with this kind: it accepts any value, but a library value asked
  // about it says no. The merge asks the kept item's data about the later one, so the outcome
  // depends on which of the two comes first.
  bool isEqual(const LQCarouselItemData&) const override { return true; }
  std::string description() const override { return "anything"; }
};

TEST(MergedDuplicatesTest, DropsLaterItemsWithTheSameBaseLanguageAndEqualData) {
  struct Row {
    const char* name;
    std::vector<std::pair<std::string, LQCarouselData>> items;
    std::vector<int> kept;
  };
  const LQCarouselData anything = std::make_shared<const EqualToAnything>();
  // The base language includes the script, so zh-Hant-TW and zh-Hant-HK can merge but zh-Hans-CN
  // stays apart. In "equal to any kept item" the third item equals the first and the fourth equals
  // the second, so both go: a later item is compared with all kept ones, not just its neighbour.
  // With the caller's kind first, en is dropped but fr stays, because data is compared only within
  // one base language.
  const Row rows[] = {
      {"equal data", {{"zh-Hant-TW", text("a")}, {"zh-Hant-HK", text("a")}}, {0}},
      {"different data", {{"zh-Hant-TW", text("a")}, {"zh-Hant-HK", text("b")}}, {0, 1}},
      {"both absent", {{"zh-Hant-TW", nullptr}, {"zh-Hant-HK", nullptr}}, {0}},
      {"absent then present", {{"zh-Hant-TW", nullptr}, {"zh-Hant-HK", text("a")}}, {0, 1}},
      {"present then absent", {{"zh-Hant-TW", text("a")}, {"zh-Hant-HK", nullptr}}, {0, 1}},
      {"other base language", {{"zh-Hant-TW", text("a")}, {"zh-Hans-CN", text("a")}}, {0, 1}},
      {"string and integer", {{"en", text("1")}, {"en", LQCarouselItemData::fromInteger(1)}}, {0, 1}},
      {"equal to any kept item",
       {{"zh-Hant-TW", text("a")},
        {"zh-Hant-HK", text("b")},
        {"zh-Hant-MO", text("a")},
        {"zh-Hant", text("b")}},
       {0, 1}},
      {"same identifier, different data", {{"en", text("a")}, {"en", text("b")}, {"en", text("a")}}, {0, 1}},
      // A value of the library's kinds that no other item has is still equal
      // to a kept value of a caller's kind that says so.
      {"kept value of a caller's kind", {{"en-GB", anything}, {"en", text("b")}, {"fr", text("c")}}, {0, 2}},
      {"caller's kind as a later item", {{"en", text("b")}, {"en-GB", anything}}, {0, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ItemList items;
    for (const auto& [identifier, data] : row.items) items.push_back(makeItem(identifier, data));
    ItemList expected;
    // Takes the same objects as the input, so the comparison below also shows that the first item
    // of each group survives and not a copy or a later one.
    for (const int position : row.kept) expected.push_back(items[position]);
    EXPECT_EQ(internal::itemsWithMergedDuplicates(items), expected);
  }
}

TEST(MergedDuplicatesTest, NullEntriesAreDropped) {
  const Item item = makeItem("en");
  // Two nulls are not merged into one: they go altogether, and the real item remains.
  EXPECT_EQ(internal::itemsWithMergedDuplicates({nullptr, item, nullptr}), ItemList{item});
}

TEST_F(LQLanguageCarouselTest, MergeThenRankKeepsOneItemPerIdentifierButShuffleKeepsBoth) {
  const ItemList items{makeItem("en", text("a")), makeItem("en", text("b")), makeItem("en-GB", text("a"))};
  const auto carousel = LQLanguageCarousel::initWithItems(items);
  carousel->setMergeDuplicates(true);
  // Merging drops en-GB, whose base language and data match the first item, and keeps both en
  // items because their data differs. The ranking then keeps one item per identifier, which leaves
  // the first alone.
  EXPECT_EQ(carousel->queue(), ItemList{items[0]});
  carousel->setRandomize(true);
  // The shuffle has no limit of one item per identifier, so both merged survivors are in the
  // queue.
  EXPECT_EQ(carousel->queue(), (ItemList{items[0], items[1]}));
  carousel->setMergeDuplicates(false);
  // A rebuild starts from the items and not from the previous queue, so en-GB comes back once
  // merging is off.
  EXPECT_EQ(carousel->queue(), items);
}

}  // namespace
}  // namespace tongwell
