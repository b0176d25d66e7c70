// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/MatcherEngine.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/Negotiation.h"

namespace tongwell::platform {
namespace {

using List = std::vector<std::string>;

const Services& real() { return services(); }

struct MatchRow {
  const char* name;
  List available;
  List preferences;
  List expected;
};

TEST(PreferredLocalizations, AnswersTheEntriesServingTheFirstServedPreference) {
  const std::vector<MatchRow> rows = {
      {"first served preference", {"en-GB", "fr-FR"}, {"fr-CA", "en-US"}, {"fr-FR"}},
      {"later preference when the first is unserved", {"en-GB", "fr-FR"}, {"ja", "en-US"}, {"en-GB"}},
      {"several entries, best first", {"en", "en-GB", "en-US", "fr"}, {"en-US"}, {"en-US", "en", "en-GB"}},
      {"entries kept as written", {"zxx", "en", "en_GB"}, {"en_IN"}, {"en_GB", "en"}},
      {"duplicates once", {"de", "de", "fr"}, {"de-AT"}, {"de"}},
      {"repeats answer as their first occurrence",
       {"fr", "en-GB", "fr", "en", "en-GB", "en", "fr-CA"},
       {"en-US"},
       {"en", "en-GB"}},
      {"repeated unserved entries fall back to the first", {"de", "ja", "de", "ja"}, {"ko"}, {"de"}},
      {"zxx may be the answer", {"zxx", "en"}, {"zxx"}, {"zxx"}},
      // No preference served: the first available entry.
      {"fallback is the first entry", {"zxx", "en-GB", "fr-FR"}, {"ja"}, {"zxx"}},
      {"no preferences", {"de", "fr"}, {}, {"de"}},
      {"unreadable preference", {"de", "fr"}, {"\xff"}, {"de"}},
      {"only unreadable preferences", {"\xff", "fr"}, {"\xff", "", std::string("fr\0", 3)}, {"\xff"}},
      // Entries that are no identifiers are never matched and never crash.
      {"unreadable entry skipped", {"\xff", std::string("en\0GB", 5), "en"}, {"en-US"}, {"en"}},
      {"only unreadable entries", {"\xff"}, {"en"}, {"\xff"}},
      {"empty available", {}, {"en"}, {}},
  };
  for (const MatchRow& row : rows) {
    EXPECT_EQ(real().preferredLocalizations(row.available, row.preferences), row.expected) << row.name;
  }
}

// A list that served none of its preferences is remembered: the answers for
// its parts must still be the matcher's own, and only its parts count.
TEST(PreferredLocalizations, AnUnservedListStaysUnservedInPartsOnly) {
  const std::vector<MatchRow> rows = {
      {"unserved list", {"ja", "ko", "th", "ja-JP"}, {"fr-CH", "de"}, {"ja"}},
      {"a part of it", {"ko", "ja-JP"}, {"fr-CH", "de"}, {"ko"}},
      {"a smaller part", {"ja-JP"}, {"fr-CH", "de"}, {"ja-JP"}},
      {"an entry added", {"ja-JP", "de-AT"}, {"fr-CH", "de"}, {"de-AT"}},
      {"the parts reordered", {"th", "ko"}, {"fr-CH", "de"}, {"th"}},
      {"other preferences", {"ko", "th"}, {"th"}, {"th"}},
      {"a preference added", {"ko", "th"}, {"fr-CH", "de", "ko"}, {"ko"}},
      {"the same entry twice more", {"ja", "ja", "ja"}, {"fr-CH", "de"}, {"ja"}},
  };
  for (const MatchRow& row : rows) {
    EXPECT_EQ(real().preferredLocalizations(row.available, row.preferences), row.expected) << row.name;
  }
}

TEST(PreferredLocalizations, NonEmptyAvailableNeverGivesEmpty) {
  const List available = {"zxx", "en", "fr", "zh-Hant"};
  for (const char* preference : {"en", "qaa", "und", "419", "zh-TW", "", "x-private", "root"}) {
    EXPECT_FALSE(real().preferredLocalizations(available, {preference}).empty()) << preference;
  }
}

TEST(MostPreferredLanguage, ChoosesAKeyOrNone) {
  // The keys of the related-language table, the candidates of its lookup.
  const List keys = {"as", "bn", "gu", "hi", "kn", "kok", "ml",         "mr",
                     "ne", "or", "pa", "ta", "te", "ur",  "zh-Hant-HK", "zh-Hant-MO"};
  const std::vector<std::pair<std::string, std::optional<std::string>>> rows = {
      {"en-US", std::nullopt}, {"fr", std::nullopt},    {"hi-IN", "hi"},        {"hi", "hi"},
      {"zh-HK", "zh-Hant-HK"}, {"zh-MO", "zh-Hant-MO"}, {"\xff", std::nullopt},
  };
  for (const auto& [preferred, expected] : rows) {
    EXPECT_EQ(real().mostPreferredLanguage(keys, {preferred}), expected) << preferred;
  }
}

TEST(MostPreferredLanguage, EmptyListsGiveNone) {
  EXPECT_EQ(real().mostPreferredLanguage({}, {"en"}), std::nullopt);
  EXPECT_EQ(real().mostPreferredLanguage({"en"}, {}), std::nullopt);
}

TEST(MostPreferredLanguage, LaterPreferencesCount) {
  EXPECT_EQ(real().mostPreferredLanguage({"de", "fr"}, {"ja", "fr-CA"}), "fr");
}

// Services whose matcher engines are built for each call and counted, with
// the platform's own matching over them: every matching answer must come
// through matcherFor, and answer as the kept engines do.
class FreshEngines : public testing::PassThroughServices {
 public:
  mutable int asked = 0;
  std::shared_ptr<const MatcherEngine> matcherFor(const EntryList& available) const override {
    ++asked;
    return std::make_shared<const MatcherEngine>(available);
  }
  std::optional<std::string> mostPreferredLanguage(const List& candidates,
                                                   const List& preferred) const override {
    return Services::mostPreferredLanguage(candidates, preferred);
  }
  ServedLocalizations servedLocalizations(const List& available, const List& preferences) const override {
    return Services::servedLocalizations(available, preferences);
  }
  List preferredLocalizations(const List& available, const List& preferences) const override {
    return Services::preferredLocalizations(available, preferences);
  }
  std::vector<std::optional<std::string>> bestLocalizationForEach(const EntryList& available,
                                                                  const List& preferences) const override {
    return Services::bestLocalizationForEach(available, preferences);
  }
};

TEST(MatcherFor, EveryMatchingAnswerComesThroughTheSeam) {
  const List available = {"en-GB", "fr", "de-AT"};
  const List preferences = {"fr-CH", "de"};
  const auto answers = [&] {
    return std::make_tuple(real().preferredLocalizations(available, preferences),
                           real().mostPreferredLanguage(available, preferences),
                           real().bestLocalizationForEach(EntryList(available), preferences),
                           negotiateLanguage(available, preferences));
  };
  const auto kept = answers();
  const FreshEngines fresh;
  const testing::ScopedServices installed(fresh);
  EXPECT_EQ(answers(), kept);
  EXPECT_EQ(fresh.asked, 4);
}

}  // namespace
}  // namespace tongwell::platform
