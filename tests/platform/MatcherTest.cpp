// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/MatcherEngine.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/Negotiation.h"

namespace tongwell::platform {
namespace {

using List = std::vector<std::string>;

// Asks for the services on each call instead of keeping a reference. The last test depends on
// this: the same lambda reaches the platform first and FreshEngines once that is installed.
const Services& real() { return services(); }

// One question to preferredLocalizations and its answer. The name is printed with a failure, as
// the loop alone would not tell which row failed.
struct MatchRow {
  const char* name;
  List available;
  List preferences;
  // Compared as a whole list, so both the order of the entries and the number of times each
  // appears count.
  List expected;
};

TEST(PreferredLocalizations, AnswersTheEntriesServingTheFirstServedPreference) {
  // The first preference that any entry serves decides alone, and its entries come best first, not
  // in list order. In the row of repeats, en-GB stands before en in the list, yet en-US is
  // answered with en and then en-GB, each once. Strings holding a NUL are built with an explicit
  // length, since a plain literal would end at the NUL.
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
  // The order of the rows matters: the first leaves an unserved list behind, and the later ones
  // ask about parts of it or step just outside it. Adding de-AT must bring a real match through
  // de. For {th, ko} the fallback is th, the first entry of the list as asked, although ko stood
  // before th in the remembered list.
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
  // Runs in table order with nothing reset between rows, so that each row meets whatever the
  // earlier ones left remembered.
  for (const MatchRow& row : rows) {
    EXPECT_EQ(real().preferredLocalizations(row.available, row.preferences), row.expected) << row.name;
  }
}

TEST(PreferredLocalizations, NonEmptyAvailableNeverGivesEmpty) {
  const List available = {"zxx", "en", "fr", "zh-Hant"};
  // The empty string makes a list of one empty preference, which is a different case from a list
  // with no preferences.
  for (const char* preference : {"en", "qaa", "und", "419", "zh-TW", "", "x-private", "root"}) {
    EXPECT_FALSE(real().preferredLocalizations(available, {preference}).empty()) << preference;
  }
}

TEST(MostPreferredLanguage, ChoosesAKeyOrNone) {
  // The keys of the related-language table, the candidates of its lookup.
  const List keys = {"as", "bn", "gu", "hi", "kn", "kok", "ml",         "mr",
                     "ne", "or", "pa", "ta", "te", "ur",  "zh-Hant-HK", "zh-Hant-MO"};
  // Unlike preferredLocalizations there is no fallback to the first entry: en-US is served by none
  // of the keys and gives no value. A key may spell out more than the preference does, as zh-HK
  // finds zh-Hant-HK, and the answer is the key as written.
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
  // With no preferences this gives no value, where preferredLocalizations would answer the first
  // available entry.
  EXPECT_EQ(real().mostPreferredLanguage({"en"}, {}), std::nullopt);
}

TEST(MostPreferredLanguage, LaterPreferencesCount) {
  // Neither candidate serves ja, so the search goes on to fr-CA. The answer is the candidate fr,
  // not the preference that found it.
  EXPECT_EQ(real().mostPreferredLanguage({"de", "fr"}, {"ja", "fr-CA"}), "fr");
}

// Each pass as (entries, served), for comparing and printing.
std::vector<std::pair<List, bool>> passesOf(const std::vector<ServedLocalizations>& passes) {
  std::vector<std::pair<List, bool>> result;
  for (const ServedLocalizations& pass : passes) result.emplace_back(pass.entries, pass.served);
  return result;
}

// More English entries than ICU's picks order one by one, so that the order
// of a pass comes from comparing two at a time.
List manyEnglishEntries() {
  // Gives 45 entries: 42 regions and the three added at the end. Plain en comes after all the
  // regions, so a pass that merely kept the list order would not put it early.
  List entries;
  for (const char* region :
       {"US", "GB", "AU", "CA", "IN", "IE", "NZ", "ZA", "SG", "PH", "NG", "KE", "GH", "JM",
        "MT", "HK", "PK", "BE", "DE", "FR", "CH", "AT", "NL", "SE", "DK", "FI", "IL", "AE",
        "BW", "ZW", "ZM", "TZ", "UG", "RW", "MU", "FJ", "GU", "PR", "VI", "BS", "BB", "TT"}) {
    entries.push_back(std::string("en-") + region);
  }
  entries.push_back("en");
  entries.push_back("en-001");
  entries.push_back("en-US-POSIX");
  return entries;
}

// The real platform answers a ranking's passes from one engine over the
// whole list; each pass must be what servedLocalizations answers over the
// entries left, as the seam's own default asks it pass after pass.
TEST(ServedPasses, AnswerAsServedLocalizationsOverTheEntriesLeft) {
  // Holds no expected value, because each row is answered in two ways and the two answers are
  // compared.
  struct Row {
    const char* name;
    List available;
    List preferences;
  };
  List english = manyEnglishEntries();
  List englishAndOthers = english;
  // The insertion goes after en-US, en-GB and en-AU, which puts a second en-GB at index 4 and
  // mixes other languages into the English run. It is made in a copy, so the row with English
  // alone keeps its list.
  englishAndOthers.insert(englishAndOthers.begin() + 3, {"fr", "en-GB", "de-CH", "ja"});
  const std::vector<Row> rows = {
      {"duplicates", {"en", "fr", "en", "de", "fr", "en-GB"}, {"fr-CH", "en-GB", "de"}},
      {"unserved entries after the served", {"ja", "en-GB", "ko", "fr", "ja"}, {"fr-CH", "en"}},
      {"nothing served", {"ja", "ko", "th"}, {"fr", "de"}},
      {"every entry served", {"de", "fr"}, {"fr", "de"}},
      {"no preferences", {"de", "fr"}, {}},
      {"only unreadable preferences", {"de", "fr"}, {"\xff", ""}},
      {"unreadable entries", {"\xff", "en", std::string("en\0GB", 5), "fr", "\xff"}, {"fr", "en-US"}},
      {"only unreadable entries", {"\xff", ""}, {"en"}},
      {"scripts",
       {"zh-Hant", "zh-Hans", "zh-Hant-HK", "zh", "sr-Latn", "sr-Cyrl", "sr", "az-Cyrl", "az"},
       {"zh-TW", "sr-Latn-RS", "zh-CN", "az-Latn", "sr"}},
      {"regions",
       {"en-US", "en-GB", "en-AU", "en-IN", "en", "es-419", "es-MX", "es", "pt-PT", "pt-BR"},
       {"en-NZ", "es-AR", "en-US", "pt", "pt-AO"}},
      {"an entry serving two preferences", {"pt-BR", "pt-PT", "pt", "gl"}, {"pt-PT", "pt-BR", "pt", "es"}},
      {"repeated preferences", {"en", "fr", "de"}, {"en", "en", "fr", "en"}},
      {"undetermined", {"und", "und-US", "en-US", "und-Latn", "zxx"}, {"und", "en", "und-Latn-US", "zxx"}},
      {"paradigm locales", {"en-US", "en-ER", "en-US-POSIX", "en-CA"}, {"de-DE", "nnp", "gd", "en"}},
      {"deprecated and macrolanguage codes",
       {"iw", "he", "no", "nb", "nn", "tl", "fil", "cmn", "zh"},
       {"he-IL", "nn", "fil", "no", "zh-CN"}},
      {"many serving entries", english, {"en-GB", "en-US", "en-IN"}},
      {"many serving entries among others", englishAndOthers, {"de", "en-CA", "ja-JP", "fr-BE"}},
      {"empty list", {}, {"en"}},
  };
  // One object answers both sides of the comparison, so a difference can only come from the way
  // the passes are worked out.
  const Services& platform = realServices();
  for (const Row& row : rows) {
    // The plain call is virtual and reaches the platform's own servedPasses. Naming Services:: in
    // the other call turns virtual dispatch off for it, so the base class default runs on the same
    // object. Calling both without the qualifier would compare the override with itself.
    EXPECT_EQ(passesOf(platform.servedPasses(row.available, row.preferences)),
              passesOf(platform.Services::servedPasses(row.available, row.preferences)))
        << row.name;
  }
}

// Services whose matcher engines are built for each call and counted, with
// the platform's own matching over them: every matching answer must come
// through matcherFor, and answer as the kept engines do.
class FreshEngines : public testing::PassThroughServices {
 public:
  // Mutable because matcherFor is const, as the interface has it, and still has to count.
  mutable int asked = 0;
  std::shared_ptr<const MatcherEngine> matcherFor(const EntryList& available) const override {
    ++asked;
    // A new engine for each request, so no answer can rest on state that an earlier question left
    // in an engine.
    return std::make_shared<const MatcherEngine>(available);
  }
  // This override and those below undo the forwarding of PassThroughServices. Forwarded questions
  // would be answered by the real platform with its own engines, and matcherFor above would not be
  // asked. The base class versions run on this object and so come back to it.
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
  // Makes four kinds of matching question, each needing one engine. The order in which the tuple's
  // arguments are evaluated is unspecified, but neither the answers nor the total count depends on
  // it.
  const auto answers = [&] {
    return std::make_tuple(real().preferredLocalizations(available, preferences),
                           real().mostPreferredLanguage(available, preferences),
                           real().bestLocalizationForEach(EntryList(available), preferences),
                           negotiateLanguage(available, preferences));
  };
  // Taken before the fake is installed, so these are the answers from the platform's kept engines.
  const auto kept = answers();
  const FreshEngines fresh;
  // Declared after fresh, so it is destroyed first and the services are never left pointing at a
  // dead object.
  const testing::ScopedServices installed(fresh);
  EXPECT_EQ(answers(), kept);
  // One engine for each of the four questions. Equal answers alone would not show a path that went
  // round matcherFor, since it would answer alike and only leave the count short.
  EXPECT_EQ(fresh.asked, 4);
}

}  // namespace
}  // namespace tongwell::platform
