// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/KeptMatcher.h"

namespace tongwell::platform {
namespace {

using List = std::vector<std::string>;

// Pins down two things: which lists share an engine from keptMatcherEngine, and which entries a
// MatcherEngine picks. The first two tests compare the returned shared pointers, so equal means
// the very same engine, and their lists are built to sit on either side of the kept bound or to
// differ by one byte. The other tests build engines directly and check positions, which index the
// list as it was given. numberedList supplies distinct entries in bulk, and repeatedPicks works
// out ICU's own order the slow way as the reference for servingPositions.
List numberedList(const std::string& language, size_t count) {
  List list;
  for (size_t i = 0; i < count; ++i) list.push_back(language + "-x-n" + std::to_string(i));
  return list;
}

// Both shared pointers of a comparison stay alive until it is done, so a freed engine's address
// cannot be reused and pass for the same engine.
std::shared_ptr<const MatcherEngine> kept(const List& list) { return keptMatcherEngine(EntryList(list)); }

TEST(KeptMatcher, OneEnginePerContentWithinTheBound) {
  const List list = {"en-GB", "fr-FR"};
  EXPECT_EQ(kept(list), kept(List(list)));
  EXPECT_NE(kept(list), kept({"en-GB", "fr-CA"}));
  // A head and the rest are one list: the same content finds the same engine.
  const List rest = {"fr-FR"};
  EXPECT_EQ(keptMatcherEngine(EntryList("en-GB", rest)), kept(list));
  EXPECT_NE(keptMatcherEngine(EntryList("fr-FR", List{"en-GB"})), kept(list));

  // Lists that together pass the bound push out the least recently used.
  const List german = numberedList("de", kKeptMatcherEntries / 2);
  const List italian = numberedList("it", kKeptMatcherEntries / 2);
  // Holding both pointers keeps these engines alive even after they are pushed out, so a rebuilt
  // one must have another address.
  const auto keptGerman = kept(german);
  const auto keptItalian = kept(italian);
  // This ask also makes the German list more recent than the Italian one, so the Spanish list
  // below pushes out the Italian.
  EXPECT_EQ(kept(german), keptGerman);
  kept(numberedList("es", kKeptMatcherEntries / 2));
  EXPECT_EQ(kept(german), keptGerman);
  EXPECT_NE(kept(italian), keptItalian);

  // A list longer than the bound gets an engine for the call alone.
  const List longList = numberedList("pt", kKeptMatcherEntries + 1);
  EXPECT_NE(kept(longList), kept(longList));
}

// Lists are told apart by every byte of every entry, wherever it stands,
// whatever the length of the entry.
TEST(KeptMatcher, ListsDifferingInOneByteGetTheirOwnEngines) {
  const List longList = numberedList("fr", 200);
  // The list has 200 entries, so these are the first three, a middle one and the last two.
  for (size_t position : {size_t{0}, size_t{1}, size_t{2}, size_t{100}, size_t{198}, size_t{199}}) {
    List changed = longList;
    // Each entry ends in a digit, so this always changes one byte and no length: "fr-x-n0" becomes
    // "fr-x-nz".
    changed[position].back() = 'z';
    EXPECT_NE(kept(changed), kept(longList)) << position;
    EXPECT_EQ(kept(changed), kept(List(changed))) << position;
  }
  // The lengths are 1, 2, 7, 8, 9, 15, 16, 17 and 29, which puts entries just below, at and just
  // above 8 and 16 bytes. None ends in 'q', so the replacement below always makes a different
  // entry.
  for (const char* entry : {"e", "en", "en-GB-x", "en-GB-xy", "en-GB-xyz", "en-GB-x-abcdefg",
                            "de-DE-x-abcdefgh", "de-DE-x-abcdefghi", "zh-Hant-TW-x-abcdefghijklmnop"}) {
    std::string other = entry;
    other.back() = 'q';
    EXPECT_NE(kept({"fr", entry}), kept({"fr", other})) << entry;
    EXPECT_EQ(kept({"fr", entry}), kept({"fr", std::string(entry)})) << entry;
    // A string whose buffer is on the heap, with bytes after the entry.
    std::string grown(64, 'q');
    // A comparison or hash that ran past the entry's length would meet the leftover 'q' bytes and
    // miss the kept engine.
    grown.assign(entry);
    EXPECT_EQ(kept({"fr", grown}), kept({"fr", entry})) << entry;
  }
  // The same bytes split otherwise, or with a NUL inside, are other lists.
  EXPECT_NE(kept({"en-G", "B"}), kept({"en", "-GB"}));
  // The explicit length keeps the NUL as a third byte; a plain literal would stop before it and
  // equal "en".
  EXPECT_NE(kept({std::string("en\0", 3)}), kept({"en"}));
  EXPECT_NE(kept({std::string("en-GB-x-abcdefg\0", 16)}), kept({"en-GB-x-abcdefg"}));
}

TEST(MatcherEngine, PositionsNameFirstOccurrences) {
  // "en" stands at 3 and again at 5, and position 2 is not a language tag at all. Both still count
  // as entries, so later positions do not shift.
  const List list = {"zxx", "fr", "\xff", "en", "en-GB", "en", "fr-CA"};
  const MatcherEngine engine{EntryList(list)};
  EXPECT_EQ(engine.entryCount(), list.size());
  EXPECT_EQ(engine.bestPositionForEach(List{"en-US", "ja", "\xff", "fr-CA"}),
            (std::vector<std::optional<size_t>>{3, std::nullopt, std::nullopt, 6}));
  const icu::Locale desired("en_US");
  // The repeated "en" at 5 is left out, since position 3 already stands for it.
  EXPECT_EQ(engine.servingPositions(desired), (std::vector<size_t>{3, 4}));
  // With a head, positions count it first.
  const MatcherEngine headed{EntryList("de", list)};
  EXPECT_EQ(headed.bestPosition(desired), 4u);
}

TEST(MatcherEngine, FirstServedIsTheFirstPreferenceSomeEntryServes) {
  const List list = {"ja", "fr-CA", "fr", "en"};
  const MatcherEngine engine{EntryList(list)};
  const icu::Locale korean("ko"), swissFrench("fr_CH"), english("en_AU");
  // Korean has no entry, so the answer is preference 1, Swiss French, with its entries best first:
  // "fr" at 2 before "fr-CA" at 1.
  EXPECT_EQ(engine.firstServed({&korean, &swissFrench, &english}),
            std::make_pair(size_t{1}, std::vector<size_t>{2, 1}));
  EXPECT_EQ(engine.firstServed({&korean}), std::nullopt);
  EXPECT_EQ(MatcherEngine(EntryList(List{})).firstServed({&english}), std::nullopt);
}

TEST(MatcherEngine, ClosenessComparesLikelySubtags) {
  struct Row {
    const char* desired;
    const char* entry;
    MatchCloseness expected;
  };
  // The comparison is made on expanded locales: "en" stands for en_Latn_US and so equals en_US,
  // while zh_HK and zh_TW both expand to Hant and differ in region alone. A variant on one side,
  // as in the Valencian row, lowers the result to kRegion.
  const std::vector<Row> rows = {
      {"en_US", "en", MatchCloseness::kExact},         {"en", "en_US", MatchCloseness::kExact},
      {"fr_CH", "fr", MatchCloseness::kRegion},        {"zh_HK", "zh_TW", MatchCloseness::kRegion},
      {"sr_Cyrl", "sr_Latn", MatchCloseness::kScript}, {"zh_Hant_TW", "zh_Hant", MatchCloseness::kExact},
      {"nb_NO", "no", MatchCloseness::kLanguage},      {"ca_ES_VALENCIA", "ca", MatchCloseness::kRegion},
  };
  for (const Row& row : rows) {
    // The unrelated first entry makes the expected position 1, so falling back to the first entry
    // could not pass for a match.
    const List list = {"ja", row.entry};
    const MatcherEngine engine{EntryList(list)};
    const icu::Locale desired(row.desired);
    const std::optional<size_t> best = engine.bestPosition(desired);
    ASSERT_EQ(best, 1u) << row.desired;
    EXPECT_EQ(engine.closeness(desired, *best), row.expected) << row.desired << " by " << row.entry;
  }
}

// The order of ICU's picks, each among the entries not yet picked.
std::vector<size_t> repeatedPicks(const List& list, const icu::Locale& desired) {
  // Holds positions in the original list, because ICU's answer indexes the shrinking one. With {0,
  // 1, 2} left and 1 picked, {0, 2} remain, and a next answer of 1 means position 2.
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
    // A negative index means ICU matches none of what is left, so those entries never join the
    // order.
    if (best < 0) break;
    picked.push_back(remaining[static_cast<size_t>(best)]);
    remaining.erase(remaining.begin() + best);
  }
  return picked;
}

TEST(MatcherEngine, ManyServingEntriesComeInTheOrderOfIcusPicks) {
  List list;
  for (const char* region : {"US", "GB", "AU", "IN", "CA", "NZ", "IE", "ZA", "SG", "HK",  "NG", "KE", "PH",
                             "MT", "JM", "BZ", "BW", "CM", "GH", "GI", "GY", "KY", "LR",  "MU", "MW", "NA",
                             "PK", "RW", "SL", "SZ", "TT", "TZ", "UG", "ZM", "ZW", "001", "150"})
    list.push_back(std::string("en_") + region);
  // Plain "en" expands to the same subtags as "en_US" at the front, so the order must also settle
  // a tie.
  list.emplace_back("en");
  const icu::Locale desired("en_NZ");
  EXPECT_EQ(MatcherEngine(EntryList(list)).servingPositions(desired), repeatedPicks(list, desired));
}

}  // namespace
}  // namespace tongwell::platform
