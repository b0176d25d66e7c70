// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Inputs of extreme size: a 1 MiB identifier through every identifier
// operation, lists of 100,000 languages for matching, and the like. Each
// operation must answer its documented fallback, or its ordinary result,
// without a crash; ICU never sees text of that size.
#include <gtest/gtest.h>
#include <tongwell/LQLanguageCarousel.h>
#include <tongwell/TongwellExtensions.h>

#include <set>
#include <string>
#include <vector>

#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"

namespace tongwell {
namespace {

constexpr size_t kMebibyte = size_t{1} << 20;
constexpr size_t kLongList = 100000;
constexpr size_t kManyItems = 10000;

// 1 MiB identifiers: well-formed subtags all the way, one long run of
// letters, bytes that are not UTF-8, and one with embedded NULs.
std::vector<std::string> hugeIdentifiers() {
  // Each step adds a hyphen and eight letters, the longest subtag BCP 47 allows. From 5 bytes,
  // 116,508 steps end at 1,048,577 bytes, one over the mebibyte.
  std::string subtags = "en-US";
  while (subtags.size() < kMebibyte) subtags += "-abcdefgh";
  std::string nuls = "en-US";
  // Code that took this for a C string would stop at the first NUL and see plain "en-US"; the size
  // of the std::string keeps the rest.
  nuls.resize(kMebibyte, '\0');
  // The well-formed identifier stays first, because HugeIdentifierInListsIsSkipped takes the front
  // one.
  return {subtags, std::string(kMebibyte, 'a'), std::string(kMebibyte, '\xff'), nuls};
}

// `count` languages: the supported ones in turn, two of every three with a
// private-use subtag that makes each one distinct.
StringList longLanguageList(size_t count) {
  const StringSet supported = TongwellExtensions::supportedLanguages();
  // Copied into a list so that it can be indexed. It must not be empty, since the loop takes the
  // index modulo its size.
  const StringList languages(supported.begin(), supported.end());
  StringList result;
  result.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string& language = languages[i % languages.size()];
    // Index 0 stays plain, 1 and 2 get "-x-1" and "-x-2", and 3 is plain again. The plain ones
    // repeat once the loop has gone round the supported languages often enough.
    result.push_back(i % 3 == 0 ? language : language + "-x-" + std::to_string(i));
  }
  return result;
}

TEST(ExtremeInput, HugeIdentifierGetsEachFallback) {
  for (const std::string& huge : hugeIdentifiers()) {
    // Only the first 8 bytes go into the trace, to keep a failure from printing a mebibyte.
    SCOPED_TRACE(::testing::Message()
                 << "identifier of " << huge.size() << " bytes starting " << huge.substr(0, 8));
    EXPECT_EQ(internal::normalizedLanguageIdentifierFromString(huge), huge);
    EXPECT_EQ(TongwellExtensions::exemplarForLanguage(huge), std::nullopt);
    EXPECT_EQ(internal::addLikelySubtagsForLocaleIdentifier(huge), huge);
    EXPECT_EQ(internal::minimizeSubtagsForLocaleIdentifier(huge), huge);
    EXPECT_EQ(internal::parentLocaleIdentifierForIdentifier(huge), "root");
    EXPECT_EQ(TongwellExtensions::baseLanguageFromLanguage(huge), huge);
    EXPECT_EQ(TongwellExtensions::scriptCodeFromLanguage(huge), std::nullopt);
    // Only the presence of a result is checked here, not which of the two arguments shaped it.
    EXPECT_TRUE(TongwellExtensions::languageFromLanguage(huge, "US").has_value());
    EXPECT_TRUE(TongwellExtensions::languageFromLanguage("en", huge).has_value());
    // Text that cannot be parsed still equals itself, but must not be taken for another locale.
    EXPECT_TRUE(TongwellExtensions::isEquivalentTo(Locale(huge), Locale(huge)));
    EXPECT_FALSE(TongwellExtensions::isEquivalentTo(Locale(huge), Locale("en")));
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(huge, "en", 0), huge);
    EXPECT_EQ(TongwellExtensions::displayNameForRegion(huge, "en", 0, false), huge);
    EXPECT_TRUE(TongwellExtensions::displayNameForLanguage("fr", huge, 0).has_value());
    EXPECT_TRUE(TongwellExtensions::displayNameForRegion("FR", huge, 0, true).has_value());

    // A huge first argument gives std::nullopt, while a huge second one beside a real region gives
    // an empty list.
    EXPECT_EQ(TongwellExtensions::languagesForRegion(huge, std::nullopt, RegionLanguageThresholdMinimum,
                                                     RegionLanguageFilterNone),
              std::nullopt);
    EXPECT_EQ(TongwellExtensions::languagesForRegion("IN", huge, RegionLanguageThresholdAll,
                                                     RegionLanguageFilterKeyboardLanguages),
              StringList{});
    EXPECT_EQ(TongwellExtensions::regionsForLanguage(huge, RegionLanguageThresholdAll), StringList{});
    EXPECT_EQ(TongwellExtensions::exemplarRegionForLanguage(huge), std::nullopt);
    EXPECT_EQ(TongwellExtensions::containingContinentOfRegion(huge), std::nullopt);
    EXPECT_EQ(TongwellExtensions::containingRegionOfRegion(huge), std::nullopt);

    // The Locale can be built, but it reports neither language nor region, and without a region
    // there are no domains to list.
    const Locale locale(huge);
    EXPECT_EQ(locale.languageCode(), std::nullopt);
    EXPECT_EQ(locale.regionCode(), std::nullopt);
    EXPECT_EQ(TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(locale, true), std::nullopt);
    // The two ways to ask for a name in this locale must agree, whatever language they fall back
    // to.
    EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(locale, "fr", 0),
              TongwellExtensions::displayNameForLanguage("fr", huge, 0));
    EXPECT_FALSE(TongwellExtensions::numberingSystem(locale).empty());
    EXPECT_EQ(TongwellExtensions::availableNumberingSystems(locale).back(), "latn");
    EXPECT_FALSE(TongwellExtensions::localizedStringForNumberingSystem(Locale("en"), huge, false).empty());
    // The result is left unchecked: the call only has to return.
    TongwellExtensions::positionOfDayPeriodInFormattedTime(locale);

    // The answer has one entry per input, so the huge one leaves an empty string in its place.
    // "de-AT" becomes "DE" because no other German entry competes with it.
    EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages({huge, "de-AT"}, true), (StringList{"", "DE"}));
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguage(huge), StringList{});
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages({huge, "en-US"}, false), StringList{"en"});
    // With true as the last argument only the first entry is checked, so others may follow "en".
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages({huge, "en-US"}, true).front(), "en");
  }
}

TEST(ExtremeInput, HugeIdentifierInListsIsSkipped) {
  const std::string huge = hugeIdentifiers().front();
  // The huge identifier stands in both lists and still does not match itself; "fr-CA" finds
  // "fr-FR" as if it were alone.
  EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(StringList{huge, "fr-FR"},
                                                                       StringList{huge, "fr-CA"}),
            StringList{"fr-FR"});
  // Here the huge entry is kept in its place but gains no relatives, while "hi" brings in
  // "hi-Latn".
  EXPECT_EQ(TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(StringList{huge, "hi"}),
            (StringList{huge, "hi", "hi-Latn"}));
}

TEST(ExtremeInput, MatchingAgainstManyAvailableLanguages) {
  StringList available = longLanguageList(kLongList);
  // Added by hand so that the match exists whatever the supported languages are. "x-foo" must add
  // nothing to the result.
  available.push_back("fr-FR");
  const StringList matched =
      TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, StringList{"fr-FR", "x-foo"});
  EXPECT_EQ(matched, StringList{"fr-FR"});
}

TEST(ExtremeInput, MatchingManyPreferredLanguages) {
  const StringList preferred = longLanguageList(kLongList);
  const StringList matched = TongwellExtensions::matchedLanguagesFromAvailableLanguages(
      StringList{"fr-FR", "en-GB", "de-DE"}, preferred);
  // Only the number is checked, as the order would follow from the order of the supported
  // languages.
  EXPECT_EQ(matched.size(), 3u);
  EXPECT_TRUE(TongwellExtensions::matchedLanguagesFromAvailableLanguages(std::nullopt, preferred).empty());
}

TEST(ExtremeInput, AbbreviatingManyLanguages) {
  StringList languages = longLanguageList(kLongList);
  languages.push_back("de-AT");
  for (bool minimize : {false, true}) {
    const StringList abbreviations = TongwellExtensions::abbreviationsForLanguages(languages, minimize);
    // Stops the test here on a wrong size, since the results correspond to the inputs by position
    // and back() needs a list that is not empty.
    ASSERT_EQ(abbreviations.size(), languages.size());
    // Every German entry shares "DE" with many others, so none is shortened.
    EXPECT_EQ(abbreviations.back(), "DE AT");
  }
}

TEST(ExtremeInput, MinimizingManyLanguages) {
  StringList languages = longLanguageList(kLongList);
  languages.insert(languages.begin(), "de-AT");
  const StringList minimized = TongwellExtensions::minimizedLanguagesFromLanguages(languages);
  // The exact result depends on the supported languages, so only its bounds are checked: at most 4
  // remain of 100,001.
  EXPECT_GE(minimized.size(), 1u);
  EXPECT_LE(minimized.size(), 4u);
}

// The user's and the system's languages pinned, and a random source that
// always draws the last entry of the pool.
class PinnedPlatform : public testing::PassThroughServices {
 public:
  std::vector<std::string> userPreferredLanguages() const override { return {"fr-CA", "en-US"}; }
  std::vector<std::string> platformSystemLanguages() const override { return {"de-DE", "ja"}; }
  // Gives the highest value below the bound. A bound of 0 is answered apart, because 0 - 1 would
  // wrap round to the largest uint32_t.
  uint32_t randomBelow(uint32_t bound) const override { return bound == 0 ? 0 : bound - 1; }
};

TEST(ExtremeInput, CarouselOfManyItems) {
  // Made before `scoped`, which is built from it, and therefore destroyed after it.
  const PinnedPlatform pinned;
  const testing::ScopedServices scoped(pinned);
  const StringSet supported = TongwellExtensions::supportedLanguages();
  const StringList languages(supported.begin(), supported.end());
  LQLanguageCarousel::ItemList items;
  for (size_t i = 0; i < kManyItems; ++i) {
    // Every language many times over, with data that repeats in some of them.
    items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(
        languages[i % languages.size()], LQCarouselItemData::fromInteger(static_cast<int64_t>(i % 1000))));
  }

  auto carousel = LQLanguageCarousel::initWithItems(items);
  carousel->setRankingUsesPreferredLanguages(true);
  // Ranked: each language once, the preferred ones first.
  ASSERT_TRUE(carousel->queue().has_value());
  EXPECT_EQ(carousel->queue()->size(), languages.size());
  EXPECT_EQ(carousel->nextItem()->languageIdentifier(), "fr-CA");
  // With the call above this makes two full rounds. For 3 languages that is six calls, with the
  // index going 1, 2, 3 and again 1, 2, 3: it rests at the queue's size and wraps only at the next
  // call.
  for (size_t i = 1; i < 2 * languages.size(); ++i) ASSERT_NE(carousel->nextItem(), nullptr);
  EXPECT_EQ(carousel->queueIndex(), languages.size());

  carousel->setMergeDuplicates(true);
  // The ranked queue already holds each language once, so merging does not change its size.
  EXPECT_EQ(carousel->queue()->size(), languages.size());

  carousel->setRandomize(true);
  // Collects addresses, so that an item queued twice would count once.
  const std::set<const LQLanguageCarouselItem*> shuffled = [&] {
    std::set<const LQLanguageCarouselItem*> result;
    for (const auto& item : *carousel->queue()) result.insert(item.get());
    return result;
  }();
  // Merging keeps every item whose data differs from the others of its base language.
  EXPECT_GT(shuffled.size(), languages.size());
  EXPECT_LE(shuffled.size(), kManyItems);

  carousel->setMergeDuplicates(false);
  EXPECT_EQ(carousel->queue()->size(), kManyItems);
  // The pinned random source draws the last entry of the pool first, which puts the last item at
  // the front. The comparison is by pointer, so it must be the very same item.
  EXPECT_EQ(carousel->queue()->front(), items.back());
  carousel->setCycle(false);
  // Leaves just the last entry, index 9,999, to be handed out. With cycling off the call after it
  // must give null instead of starting again.
  carousel->setQueueIndex(kManyItems - 1);
  EXPECT_NE(carousel->nextItem(), nullptr);
  EXPECT_EQ(carousel->nextItem(), nullptr);
}

}  // namespace
}  // namespace tongwell
