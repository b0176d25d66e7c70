// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tongwell/LQLanguageCarouselItem.h"

namespace tongwell {
namespace {

// Pins down the carousel item and the data it carries. An item is built from an identifier or a
// locale, keeps the identifier as text, shares the caller's data object and works out its locale
// on request. Items are compared as objects, so equal contents don't make them equal, while data
// is compared by kind and value. No fake platform is installed, because the tests use nothing but
// the items and data they build.
TEST(LQLanguageCarouselItemTest, StoresTheIdentifierUnchanged) {
  // The explicit length of 4 keeps the NUL and the x behind it in the last string. Code that
  // passed the identifier through a C string would cut it to "en" and fail the comparison.
  const std::vector<std::string> identifiers = {"zh-Hant-TW", "EN_us", "", "not a language",
                                                std::string("en\0x", 4)};
  for (const auto& identifier : identifiers) {
    SCOPED_TRACE(identifier);
    const auto item = LQLanguageCarouselItem::initWithLanguageIdentifier(identifier);
    EXPECT_EQ(item->languageIdentifier(), identifier);
    EXPECT_EQ(item->data(), nullptr);
  }
}

TEST(LQLanguageCarouselItemTest, TakesTheHyphenFormOfALocale) {
  const auto data = LQCarouselItemData::fromString("payload");
  // The keyword after the @ is dropped and the underscore becomes a hyphen, so the item holds a
  // language identifier and not the locale's own spelling.
  const auto item = LQLanguageCarouselItem::initWithLocale(Locale("en_US@calendar=japanese"), data);
  EXPECT_EQ(item->languageIdentifier(), "en-US");
  EXPECT_EQ(item->data(), data);
}

TEST(LQLanguageCarouselItemTest, LocaleFollowsTheCurrentIdentifier) {
  const auto item = LQLanguageCarouselItem::initWithLanguageIdentifier("zh-Hant-TW");
  EXPECT_EQ(item->locale(), Locale("zh-Hant-TW"));
  EXPECT_EQ(item->locale().regionCode(), "TW");

  // The locale has already been read once above, so an item that kept the locale from its first
  // reading would still answer zh-Hant-TW here.
  item->setLanguageIdentifier("fr-CA");
  EXPECT_EQ(item->locale(), Locale("fr-CA"));
  EXPECT_EQ(item->locale().languageCode(), "fr");
}

TEST(LQLanguageCarouselItemTest, HoldsTheCallersDataBySharedReference) {
  const auto item = LQLanguageCarouselItem::initWithLanguageIdentifier("en");
  const auto data = LQCarouselItemData::fromInteger(7);
  item->setData(data);
  EXPECT_EQ(item->data(), data);
  // The two owners are the local variable and the item. A copied payload would leave the count at
  // 1.
  EXPECT_EQ(data.use_count(), 2);
  item->setData(nullptr);
  EXPECT_EQ(item->data(), nullptr);
}

TEST(LQLanguageCarouselItemTest, ItemsWithTheSameContentsAreDistinct) {
  const auto data = LQCarouselItemData::fromString("a");
  const auto first = LQLanguageCarouselItem::initWithLanguageIdentifier("en", data);
  const auto second = LQLanguageCarouselItem::initWithLanguageIdentifier("en", data);
  EXPECT_NE(first, second);
  // The description contains the object's address, and both items are alive here, so the texts
  // differ although language and data are the same.
  EXPECT_NE(first->description(), second->description());
}

TEST(LQLanguageCarouselItemTest, DescriptionNamesTheClassThenLanguageAndData) {
  struct Row {
    const char* identifier;
    LQCarouselData data;
    const char* ending;
  };
  // Absent data prints as (null) but an empty string prints as nothing after the equals sign, so
  // the two stay distinguishable in a log.
  const Row rows[] = {
      {"zh-Hant-TW", nullptr, ", language = zh-Hant-TW, data = (null)"},
      {"en", LQCarouselItemData::fromString("hello, world"), ", language = en, data = hello, world"},
      {"fr", LQCarouselItemData::fromString(""), ", language = fr, data = "},
      {"de", LQCarouselItemData::fromInteger(-42), ", language = de, data = -42"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.identifier);
    const auto item = LQLanguageCarouselItem::initWithLanguageIdentifier(row.identifier, row.data);
    const std::string description = item->description();
    const std::string ending = row.ending;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(description.rfind("<LQLanguageCarouselItem: 0x", 0), 0u) << description;
    // Must stop the test on failure: the sizes are unsigned, so the subtraction below would wrap
    // round for a shorter description.
    ASSERT_GE(description.size(), ending.size());
    EXPECT_EQ(description.substr(description.size() - ending.size()), ending);
    // The character just before the ending has to close the address part, so nothing can slip in
    // between the two checked pieces.
    EXPECT_EQ(description.substr(0, description.size() - ending.size()).back(), '>') << description;
  }
}

TEST(LQCarouselItemDataTest, EqualityComparesKindAndValue) {
  struct Row {
    LQCarouselData a;
    LQCarouselData b;
    bool equal;
  };
  const Row rows[] = {
      {LQCarouselItemData::fromString("a"), LQCarouselItemData::fromString("a"), true},
      {LQCarouselItemData::fromString("a"), LQCarouselItemData::fromString("b"), false},
      {LQCarouselItemData::fromString(""), LQCarouselItemData::fromString(""), true},
      {LQCarouselItemData::fromInteger(1), LQCarouselItemData::fromInteger(1), true},
      {LQCarouselItemData::fromInteger(1), LQCarouselItemData::fromInteger(2), false},
      {LQCarouselItemData::fromString("1"), LQCarouselItemData::fromInteger(1), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.a->description() + " vs " + row.b->description());
    EXPECT_EQ(row.a->isEqual(*row.b), row.equal);
    // Asked from both sides, since equality of the library's own kinds must be symmetric. The
    // string "1" and the integer 1 differ either way.
    EXPECT_EQ(row.b->isEqual(*row.a), row.equal);
  }
}

}  // namespace
}  // namespace tongwell
