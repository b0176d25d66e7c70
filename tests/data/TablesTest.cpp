// Oracle checks of the compiled-in tables against the data they are made from:
// sizes, byte-exact strings (non-ASCII escapes included), stored order where
// order is meaningful, and the lookups over every key.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CountryCodeTopLevelDomains.h"
#include "data/KeyboardLanguages.h"
#include "data/LanguageAbbreviations.h"
#include "data/LanguageCodeExceptions.h"
#include "data/LanguageExemplars.h"
#include "data/LanguageNameOverrides.h"
#include "data/LanguageNameOverrides_Marigold.h"
#include "data/MinimizedLanguages.h"
#include "data/RegionLanguageData.h"
#include "data/RelatedLanguages.h"
#include "data/SpokenLanguages.h"

namespace tongwell::data {
namespace {

using Strings = std::vector<std::string_view>;

// Copies the range into a vector so that EXPECT_EQ can compare two lists element by element, order
// included, and print both on failure. The elements are views, so what is copied is pointers and
// lengths, not characters.
Strings toVector(StringRange list) { return Strings(list.begin(), list.end()); }

// Overload for lookups that may find nothing. Absent stays nullopt instead of turning into an
// empty vector, so a missing key cannot pass for a list that was found empty.
std::optional<Strings> toVector(std::optional<StringRange> list) {
  if (!list) return std::nullopt;
  // Dereferencing gives a plain StringRange, which picks the overload above, so this does not
  // recurse.
  return toVector(*list);
}

// Counts the nested entries as well as the rows: a name or label dropped from inside a row leaves
// the row count unchanged and would show only in the sums.
TEST(TablesTest, Sizes) {
  std::size_t nameEntries = 0;
  for (const LanguageNameOverrideRow& row : languageNameOverrides()) nameEntries += row.names().size();
  std::size_t labels = 0;
  for (const CountryCodeTopLevelDomainsRow& row : countryCodeTopLevelDomains()) labels += row.labels().size();
  std::size_t subdivisions = 0;
  std::size_t shares = 0;
  // Shares are reached through region, subdivision and entry, so the sum needs both loops. It
  // covers the subdivisions' shares only; a region's own entry also has a shares() list, which is
  // not counted here.
  for (const RegionLanguageRegion& region : regionLanguageData()) {
    subdivisions += region.subdivisions().size();
    for (const RegionLanguageSubdivision& subdivision : region.subdivisions()) {
      shares += subdivision.entry().shares().size();
    }
  }

  // Both counts are std::size_t, so the comparison below does not mix signed and unsigned. A
  // deliberate change to a table's data has to be matched by its figure here.
  const struct {
    const char* table;
    std::size_t actual;
    std::size_t expected;
  } cases[] = {
      {"LanguageExemplars", languageExemplars().size(), 438},
      {"LanguageCodeExceptions", languageCodeExceptions().size(), 128},
      {"MinimizedLanguages", minimizedLanguages().size(), 270},
      {"KeyboardLanguages", keyboardLanguages().size(), 144},
      {"RelatedLanguages", relatedLanguages().size(), 16},
      {"RegionLanguageData regions", regionLanguageData().size(), 22},
      {"RegionLanguageData subdivisions", subdivisions, 36},
      {"RegionLanguageData shares", shares, 211},
      {"CountryCodeTopLevelDomains rows", countryCodeTopLevelDomains().size(), 255},
      {"CountryCodeTopLevelDomains labels", labels, 335},
      {"LanguageNameOverrides rows", languageNameOverrides().size(), 183},
      {"LanguageNameOverrides entries", nameEntries, 490},
      {"LanguageNameOverrides_Marigold rows", marigoldLanguageNameOverrides().size(), 1},
      {"LanguageAbbreviations", languageAbbreviations().size(), 145},
      {"SpokenLanguages", spokenLanguages().size(), 7},
  };
  // EXPECT rather than ASSERT, so one run reports every table whose size is off, each by its
  // label.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.table;
}

// Expected values are written with universal character names, so they do not
// pass through the generator's escaping. Several follow a non-ASCII character
// with a hex digit, which a careless \x escape would swallow.
TEST(TablesTest, ValuesAreByteExact) {
  const struct {
    const char* table;
    std::optional<std::string_view> actual;
    std::string_view expected;
  } cases[] = {
      {"exemplar ja", findLanguageExemplar("ja"), "\u3042\u30A2\u5150\u7AC3"},
      {"exemplar kcg", findLanguageExemplar("kcg"), "\u0331"},
      {"exemplar hmn-Hmng", findLanguageExemplar("hmn-Hmng"), "\U00016B00"},
      {"exemplar arp", findLanguageExemplar("arp"), "A\u02BC"},
      {"exemplar en", findLanguageExemplar("en"), "A"},
      {"exception ks", findLanguageCodeException("ks"), "ks-Arab"},
      {"exception zh-TW", findLanguageCodeException("zh-TW"), "zh-Hant-TW"},
      {"exception cmn", findLanguageCodeException("cmn"), "cmn"},
      {"abbreviation rhg", findLanguageAbbreviation("rhg"), "\U00010D0C\U00010D17\U00010D25"},
      {"abbreviation es-419", findLanguageAbbreviation("es-419"), "ES LA"},
      {"abbreviation zh-Hant-HK", findLanguageAbbreviation("zh-Hant-HK"), "\u5EE3"},
      {"name arp/arp", findLanguageNameOverride(*findLanguageNameOverrides("arp"), "arp"),
       "Hin\u00F3no\u02BCeit\u00ED\u00EDt"},
      {"name ady/ady", findLanguageNameOverride(*findLanguageNameOverrides("ady"), "ady"),
       "\u0410\u0434\u044B\u0433a\u0431\u0437\u044D"},
      {"name ny/ny", findLanguageNameOverride(*findLanguageNameOverrides("ny"), "ny"), "Chiche\u0175a"},
      {"name cmn-CN/nb", findLanguageNameOverride(*findLanguageNameOverrides("cmn-CN"), "nb"),
       "Kinesisk (mandarin \u2013\u00A0Kina, fastlandet)"},
      {"name cmn-TW/pl", findLanguageNameOverride(*findLanguageNameOverrides("cmn-TW"), "pl"),
       "Chi\u0144ski (mandary\u0144ski\u00A0\u2013 Tajwan)"},
      {"name cmn-TW/en", findLanguageNameOverride(*findLanguageNameOverrides("cmn-TW"), "en"),
       "Chinese (Mandarin - Taiwan)"},
      {"Marigold name cmn-TW/en",
       findLanguageNameOverride(*findMarigoldLanguageNameOverrides("cmn-TW"), "en"),
       "Chinese (Mandarin - Taiwan [China])"},
      {"name rej-Rjng/hu", findLanguageNameOverride(*findLanguageNameOverrides("rej-Rjng"), "hu"), "rejang"},
  };
  for (const auto& c : cases) {
    // Must come before the dereference on the next line. A missing key ends the test here, while a
    // wrong value is only recorded and the loop goes on.
    ASSERT_TRUE(c.actual.has_value()) << c.table;
    EXPECT_EQ(*c.actual, c.expected) << c.table;
  }
}

// Every key of every keyed table finds its own row through the lookup.
TEST(TablesTest, EveryKeyFindsItsRow) {
  // Walking the stored rows and looking each key up again also exposes duplicate keys: two rows
  // with one key but different values cannot both equal the single answer the lookup gives.
  for (const LanguageExemplar& row : languageExemplars()) {
    // An optional compared with a plain value is unequal when it is absent, so a failed lookup is
    // reported here without a separate has_value check.
    EXPECT_EQ(findLanguageExemplar(row.language()), row.exemplar()) << row.language();
    EXPECT_FALSE(row.exemplar().empty()) << row.language();
  }
  for (const LanguageCodeException& row : languageCodeExceptions()) {
    // A row may map an identifier to itself, as cmn does. That still has to be found: a present
    // value equal to the key is a different answer from no exception at all.
    EXPECT_EQ(findLanguageCodeException(row.identifier()), row.normalized()) << row.identifier();
  }
  for (const LanguageAbbreviation& row : languageAbbreviations()) {
    EXPECT_EQ(findLanguageAbbreviation(row.language()), row.abbreviation()) << row.language();
  }
  for (const RelatedLanguagesRow& row : relatedLanguages()) {
    const auto found = findRelatedLanguages(row.language());
    // The list lookups need this assertion first, because the next line reaches through the
    // optional.
    ASSERT_TRUE(found.has_value()) << row.language();
    EXPECT_EQ(found->stored(), row.related().stored()) << row.language();
  }
  for (const SpokenLanguagesRow& row : spokenLanguages()) {
    const auto found = findSpokenLanguages(row.language());
    ASSERT_TRUE(found.has_value()) << row.language();
    EXPECT_EQ(found->stored(), row.spoken().stored()) << row.language();
  }
  for (const CountryCodeTopLevelDomainsRow& row : countryCodeTopLevelDomains()) {
    const auto found = findCountryCodeTopLevelDomains(row.region());
    ASSERT_TRUE(found.has_value()) << row.region();
    EXPECT_EQ(found->stored(), row.labels().stored()) << row.region();
    // Guards front() on the next line, which requires a non-empty list.
    ASSERT_FALSE(row.labels().empty()) << row.region();
    // The first label is the key itself, and other labels follow it: gb is stored as gb, uk.
    // Adding a label in front of the region's own code breaks this rule.
    EXPECT_EQ(row.labels().front(), row.region());
  }
  for (const LanguageNameOverrideRow& row : languageNameOverrides()) {
    const auto found = findLanguageNameOverrides(row.language());
    ASSERT_TRUE(found.has_value()) << row.language();
    EXPECT_EQ(found->stored(), row.names().stored()) << row.language();
    // Second level of the lookup: the outer key picks the language being named, and
    // displayLanguage picks the language the name is written in. A failure prints both, since
    // neither identifies the entry alone.
    for (const LanguageNameOverride& entry : row.names()) {
      EXPECT_EQ(findLanguageNameOverride(row.names(), entry.displayLanguage()), entry.name())
          << row.language() << " in " << entry.displayLanguage();
    }
  }
  for (const LanguageNameOverrideRow& row : marigoldLanguageNameOverrides()) {
    const auto found = findMarigoldLanguageNameOverrides(row.language());
    ASSERT_TRUE(found.has_value()) << row.language();
    EXPECT_EQ(found->stored(), row.names().stored()) << row.language();
  }
  for (const RegionLanguageRegion& region : regionLanguageData()) {
    // Passing nullopt asks for the region's own entry, as opposed to that of one of its
    // subdivisions.
    const auto entry = findRegionLanguageEntry(region.region(), std::nullopt);
    ASSERT_TRUE(entry.has_value()) << region.region();
    EXPECT_EQ(entry->adjustments().stored(), region.entry().adjustments().stored()) << region.region();
    for (const RegionLanguageAdjustment& adjustment : region.entry().adjustments()) {
      const auto list = findRegionLanguageAdjustment(region.entry(), adjustment.key());
      ASSERT_TRUE(list.has_value()) << region.region() << " " << adjustment.key();
      // Compares the strings themselves in order, so a repeated adjustment key with a different
      // list would fail for one of its two occurrences.
      EXPECT_EQ(toVector(*list), toVector(adjustment.languages()))
          << region.region() << " " << adjustment.key();
    }
    for (const RegionLanguageSubdivision& subdivision : region.subdivisions()) {
      const auto found = findRegionLanguageEntry(region.region(), subdivision.subdivision());
      ASSERT_TRUE(found.has_value()) << region.region() << "-" << subdivision.subdivision();
      EXPECT_EQ(found->shares().stored(), subdivision.entry().shares().stored()) << subdivision.subdivision();
      // A subdivision has to bring at least one share, unlike a region entry, which may have none.
      EXPECT_FALSE(found->shares().empty()) << subdivision.subdivision();
    }
  }
}

// The keys are near misses: wrong case, wrong separator, a prefix of a real key, and strings
// sorting before the first key or after the last. Case matters differently by table, since domains
// are keyed by lower-case codes such as cn and region data by upper-case ones such as BE.
TEST(TablesTest, MissingKeysAreAbsent) {
  const struct {
    const char* table;
    // The lookups return optionals of different types, so only has_value() is kept. An entry that
    // is present but empty therefore counts as found and fails. For IN, an unknown or empty
    // subdivision must give nothing rather than fall back to the region's own entry.
    bool found;
  } cases[] = {
      {"exemplar JA (case)", findLanguageExemplar("JA").has_value()},
      {"exemplar zh_Hant (separator)", findLanguageExemplar("zh_Hant").has_value()},
      {"exemplar empty", findLanguageExemplar("").has_value()},
      {"exemplar past the last key", findLanguageExemplar("zzz").has_value()},
      {"exemplar before the first key", findLanguageExemplar("a").has_value()},
      {"exemplar prefix of a key", findLanguageExemplar("zh-Han").has_value()},
      {"exception ja", findLanguageCodeException("ja").has_value()},
      {"abbreviation und", findLanguageAbbreviation("und").has_value()},
      {"related en", findRelatedLanguages("en").has_value()},
      {"related zh-Hant", findRelatedLanguages("zh-Hant").has_value()},
      {"spoken pt", findSpokenLanguages("pt").has_value()},
      {"domains CN (case)", findCountryCodeTopLevelDomains("CN").has_value()},
      {"domains 419", findCountryCodeTopLevelDomains("419").has_value()},
      {"names en", findLanguageNameOverrides("en").has_value()},
      {"Marigold names cmn", findMarigoldLanguageNameOverrides("cmn").has_value()},
      {"name ht/en", findLanguageNameOverride(*findLanguageNameOverrides("ht"), "en").has_value()},
      {"name cmn-TW/fr in Marigold",
       findLanguageNameOverride(*findMarigoldLanguageNameOverrides("cmn-TW"), "fr").has_value()},
      {"region FR", findRegionLanguageEntry("FR", std::nullopt).has_value()},
      {"region be (case)", findRegionLanguageEntry("be", std::nullopt).has_value()},
      {"region FR subdivision KA", findRegionLanguageEntry("FR", "KA").has_value()},
      {"region IN subdivision ZZ", findRegionLanguageEntry("IN", "ZZ").has_value()},
      {"region IN subdivision ka (case)", findRegionLanguageEntry("IN", "ka").has_value()},
      {"region IN empty subdivision", findRegionLanguageEntry("IN", "").has_value()},
      {"region BE subdivision AN", findRegionLanguageEntry("BE", "AN").has_value()},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.found) << c.table;
}

// Lists whose order is meaningful keep the order in which they are stored.
TEST(TablesTest, ListsKeepStoredOrder) {
  // The slices are taken by position: begin() + 219 up to + 223 covers indexes 219 to 222, four
  // entries. Inserting or removing anything earlier in the table shifts the window, so the offsets
  // must move with it. The chosen spots are out of alphabetical order, such as ii before ig and
  // sr-RS before sr-Latn, so sorting the table would fail here.
  const struct {
    const char* table;
    std::optional<Strings> actual;
    Strings expected;
  } cases[] = {
      {"MinimizedLanguages around sr",
       Strings(minimizedLanguages().begin() + 219, minimizedLanguages().begin() + 223),
       {"so", "sq", "sr-RS", "sr-Latn"}},
      {"KeyboardLanguages around ii",
       Strings(keyboardLanguages().begin() + 46, keyboardLanguages().begin() + 50),
       {"id", "ii", "ig", "inh"}},
      {"KeyboardLanguages around ff_Adlm",
       Strings(keyboardLanguages().begin() + 30, keyboardLanguages().begin() + 33),
       {"fa", "ff_Adlm", "fi"}},
      {"related zh-Hant-HK", toVector(findRelatedLanguages("zh-Hant-HK")), {"yue-Hant"}},
      {"spoken zh", toVector(findSpokenLanguages("zh")), {"cmn-CN", "yue", "wuu"}},
      {"spoken zh-Hant", toVector(findSpokenLanguages("zh-Hant")), {"cmn-TW", "yue", "wuu"}},
      {"domains cn", toVector(findCountryCodeTopLevelDomains("cn")), {"cn", "\u4E2D\u56FD", "\u4E2D\u570B"}},
      {"domains eu", toVector(findCountryCodeTopLevelDomains("eu")), {"eu", "\u0435\u044E", "\u03B5\u03C5"}},
      {"domains gb", toVector(findCountryCodeTopLevelDomains("gb")), {"gb", "uk"}},
      {"domains us", toVector(findCountryCodeTopLevelDomains("us")), {"us"}},
      {"IN minimum.override",
       toVector(findRegionLanguageAdjustment(*findRegionLanguageEntry("IN", std::nullopt), kMinimumOverride)),
       {"hi", "hi-Latn", "bn", "te", "mr", "ta", "ur", "gu", "kn", "ml", "or", "pa", "en"}},
      {"ZA minimum.override",
       toVector(findRegionLanguageAdjustment(*findRegionLanguageEntry("ZA", std::nullopt), kMinimumOverride)),
       {"en", "zu", "xh", "af", "nso", "tn", "st", "ts", "ss", "ve", "nr"}},
      {"AT popular.remove",
       toVector(findRegionLanguageAdjustment(*findRegionLanguageEntry("AT", std::nullopt), kPopularRemove)),
       {"en"}},
      {"IN-JK popular.override",
       toVector(findRegionLanguageAdjustment(*findRegionLanguageEntry("IN", "JK"), kPopularOverride)),
       {"ur", "ks-Deva"}},
      {"IN-CH popular.override",
       toVector(findRegionLanguageAdjustment(*findRegionLanguageEntry("IN", "CH"), kPopularOverride)),
       {"hi", "hi-Latn", "pa"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.actual.has_value()) << c.table;
    // Vector equality depends on position, so the right strings in another order fail.
    EXPECT_EQ(*c.actual, c.expected) << c.table;
  }

  // Pins both ends of the tables, which the slices above do not reach.
  EXPECT_EQ(minimizedLanguages().front(), "af");
  EXPECT_EQ(minimizedLanguages().back(), "zu");
  EXPECT_EQ(keyboardLanguages().front(), "ain");
  EXPECT_EQ(keyboardLanguages().back(), "zh-Hant");
  EXPECT_EQ(relatedLanguages().front().language(), "as");
  EXPECT_EQ(relatedLanguages().back().language(), "zh-Hant-MO");
  EXPECT_EQ(spokenLanguages().front().language(), "pt-BR");
  EXPECT_EQ(spokenLanguages().back().language(), "zh-Hant-TW");
}

// Absent and empty adjustment lists are different answers.
TEST(TablesTest, AdjustmentsDistinguishEmptyFromAbsent) {
  const auto be = findRegionLanguageEntry("BE", std::nullopt);
  ASSERT_TRUE(be.has_value());
  const auto popularOverride = findRegionLanguageAdjustment(*be, kPopularOverride);
  // Present but empty: the optional has to be checked before the list inside it. Code that tested
  // only for emptiness could not tell this key from kPopularRemove, which BE lacks altogether.
  ASSERT_TRUE(popularOverride.has_value());
  EXPECT_TRUE(popularOverride->empty());
  EXPECT_FALSE(findRegionLanguageAdjustment(*be, kPopularRemove).has_value());
  EXPECT_FALSE(findRegionLanguageAdjustment(*be, "minimum").has_value());

  // The region entry of IN carries no shares of its own and no popular keys;
  // KA has shares but no adjustments.
  const auto in = findRegionLanguageEntry("IN", std::nullopt);
  ASSERT_TRUE(in.has_value());
  EXPECT_TRUE(in->shares().empty());
  // IN does have adjustments, among them kMinimumOverride, and its subdivisions JK and CH have
  // kPopularOverride. The region's entry must not answer with a list that belongs to a
  // subdivision.
  EXPECT_FALSE(findRegionLanguageAdjustment(*in, kPopularOverride).has_value());
  const auto ka = findRegionLanguageEntry("IN", "KA");
  ASSERT_TRUE(ka.has_value());
  // The lookup does not merge levels: KA's entry stays without adjustments although its region IN
  // has some.
  EXPECT_TRUE(ka->adjustments().empty());
}

TEST(TablesTest, SubdivisionShares) {
  struct Share {
    std::string_view language;
    // Single precision, to round as the stored value does. A double 0.03 would not equal 0.03f,
    // and the exact comparison below would fail.
    float share;
  };
  // Entries are listed by language, not by size of share, and are compared by position. A
  // subdivision's shares need not add up to 1: those of KA come to 0.99, those of LD to 1.
  const struct {
    std::string_view subdivision;
    std::vector<Share> expected;
  } cases[] = {
      {"KA",
       {{"hi", 0.03f},
        {"hi-Latn", 0.03f},
        {"kn", 0.67f},
        {"mr", 0.03f},
        {"ta", 0.03f},
        {"tcy", 0.03f},
        {"te", 0.06f},
        {"ur", 0.11f}}},
      {"PY", {{"ta", 1.0f}}},
      {"LD", {{"dv", 0.15f}, {"ml", 0.85f}}},
  };
  for (const auto& c : cases) {
    // Adds the subdivision to the message of any failure in this iteration, including assertions
    // that print nothing of their own.
    SCOPED_TRACE(c.subdivision);
    const auto entry = findRegionLanguageEntry("IN", c.subdivision);
    ASSERT_TRUE(entry.has_value());
    // Has to stop the test on a mismatch, because the loop indexes the stored shares up to the
    // expected count. It also catches surplus entries, which the loop would not visit.
    ASSERT_EQ(entry->shares().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(entry->shares()[i].language(), c.expected[i].language) << i;
      EXPECT_EQ(entry->shares()[i].share(), c.expected[i].share) << c.expected[i].language;
    }
  }

  // Shares that equal a threshold pass it once widened from single precision.
  const auto share = [](std::string_view subdivision, std::string_view language) {
    const auto entry = findRegionLanguageEntry("IN", subdivision);
    // -1.0 lies below any threshold, so a missing subdivision or language fails the comparisons
    // below instead of passing for a small share.
    if (!entry) return -1.0;
    for (const SubdivisionShare& s : entry->shares()) {
      // The cast does the widening under test, and it also keeps the return statements at one
      // type, double, as the lambda's deduced return type requires.
      if (s.language() == language) return static_cast<double>(s.share());
    }
    return -1.0;
  };
  // 0.05f widens to about 0.0500000007 and 0.6f to about 0.6000000238, both just above the double
  // literals. This depends on the number: 0.7f widens to about 0.6999999881 and would fall short
  // of 0.7, so a new threshold needs its own check.
  EXPECT_GE(share("AR", "kkf"), 0.05);
  EXPECT_GE(share("NL", "nag"), 0.6);
}

}  // namespace
}  // namespace tongwell::data
