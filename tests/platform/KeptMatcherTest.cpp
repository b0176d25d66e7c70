#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/KeptMatcher.h"

namespace tongwell::platform::internal {
namespace {

using List = std::vector<std::string>;

List numberedList(const std::string& language, size_t count) {
  List list;
  for (size_t i = 0; i < count; ++i) list.push_back(language + "-x-n" + std::to_string(i));
  return list;
}

TEST(KeptMatcher, OneMatcherPerContentWithinTheBound) {
  const List list = {"en-GB", "fr-FR"};
  EXPECT_EQ(keptMatcher(list), keptMatcher(List(list)));
  EXPECT_NE(keptMatcher(list), keptMatcher({"en-GB", "fr-CA"}));

  // Lists that together pass the bound push out the least recently used.
  const List german = numberedList("de", kKeptMatcherEntries / 2);
  const List italian = numberedList("it", kKeptMatcherEntries / 2);
  const auto keptGerman = keptMatcher(german);
  const auto keptItalian = keptMatcher(italian);
  EXPECT_EQ(keptMatcher(german), keptGerman);
  keptMatcher(numberedList("es", kKeptMatcherEntries / 2));
  EXPECT_EQ(keptMatcher(german), keptGerman);
  EXPECT_NE(keptMatcher(italian), keptItalian);

  // A list longer than the bound is built for the call alone.
  const List longList = numberedList("pt", kKeptMatcherEntries + 1);
  EXPECT_NE(keptMatcher(longList), keptMatcher(longList));
}

TEST(KeptMatcher, PositionsNameFirstOccurrences) {
  const KeptMatcher matcher({"zxx", "fr", "\xff", "en", "en-GB", "en", "fr-CA"});
  EXPECT_EQ(matcher.bestPositionForEach({"en-US", "ja", "\xff", "fr-CA"}),
            (std::vector<std::optional<size_t>>{3, std::nullopt, std::nullopt, 6}));
  const icu::Locale desired("en_US");
  EXPECT_EQ(matcher.servingPositions(desired), (std::vector<size_t>{3, 4}));
}

}  // namespace
}  // namespace tongwell::platform::internal

namespace tongwell::platform::internal {
namespace {

// A list of several parts: entries serving English, French and Swiss German
// spread over the parts, repeats of them in later parts, unreadable entries
// and many that serve nothing.
List longList() {
  const List serving = {"en-GB", "fr-CA", "en", "en-IN", "fr", "de-CH", "en-AU", "fr-CH", "gsw", "en-US"};
  List list;
  for (size_t i = 0; list.size() < 3 * kMatchedPartEntries + 17; ++i) {
    if (i % 301 == 7) {
      list.push_back(serving[(i / 301) % serving.size()]);
    } else if (i % 997 == 3) {
      list.emplace_back("\xff");
    } else {
      list.push_back("ja-x-n" + std::to_string(i));
    }
  }
  return list;
}

TEST(KeptMatcher, ReadingInPartsAnswersAsOneMatcher) {
  const List list = longList();
  const KeptMatcher whole(list);
  const List preferences = {"ko", "fr-FR", "en-NZ", "de", "\xff", "ja"};
  EXPECT_EQ(bestPositionForEachInParts(list, preferences), whole.bestPositionForEach(preferences));

  std::deque<icu::Locale> parsed;
  for (const List& asked : {List{"ko", "en-NZ", "fr"}, List{"de-AT"}, List{"th", "ko"}}) {
    const std::vector<const icu::Locale*> desired = readablePreferences(asked, parsed);
    std::optional<std::pair<size_t, std::vector<size_t>>> expected;
    for (size_t i = 0; i < desired.size() && !expected; ++i) {
      std::vector<size_t> serving = whole.servingPositions(*desired[i]);
      if (!serving.empty()) expected.emplace(i, std::move(serving));
    }
    EXPECT_EQ(firstServedInParts(list, desired), expected) << asked.front();
  }
}

}  // namespace
}  // namespace tongwell::platform::internal

namespace tongwell::platform::internal {
namespace {

// The order of ICU's picks, each among the entries not yet picked.
std::vector<size_t> repeatedPicks(const List& list, const icu::Locale& desired) {
  std::vector<size_t> remaining(list.size());
  for (size_t i = 0; i < list.size(); ++i) remaining[i] = i;
  std::vector<size_t> picked;
  while (!remaining.empty()) {
    std::vector<icu::Locale> locales;
    for (size_t i : remaining) locales.emplace_back(list[i].c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::RangeIterator<std::vector<icu::Locale>::iterator> range(locales.begin(), locales.end());
    const icu::LocaleMatcher matcher =
        icu::LocaleMatcher::Builder().setSupportedLocales(range).setNoDefaultLocale().build(status);
    const int32_t best = matcher.getBestMatchResult(desired, status).getSupportedIndex();
    if (best < 0) break;
    picked.push_back(remaining[static_cast<size_t>(best)]);
    remaining.erase(remaining.begin() + best);
  }
  return picked;
}

TEST(KeptMatcher, ManyServingEntriesComeInTheOrderOfIcusPicks) {
  List list;
  for (const char* region : {"US", "GB", "AU", "IN", "CA", "NZ", "IE", "ZA", "SG", "HK",  "NG", "KE", "PH",
                             "MT", "JM", "BZ", "BW", "CM", "GH", "GI", "GY", "KY", "LR",  "MU", "MW", "NA",
                             "PK", "RW", "SL", "SZ", "TT", "TZ", "UG", "ZM", "ZW", "001", "150"})
    list.push_back(std::string("en_") + region);
  list.emplace_back("en");
  const icu::Locale desired("en_NZ");
  EXPECT_EQ(KeptMatcher(list).servingPositions(desired), repeatedPicks(list, desired));
}

}  // namespace
}  // namespace tongwell::platform::internal
