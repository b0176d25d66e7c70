// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/SupplementalData.h"
#include "support/CaseNames.h"

namespace tongwell::platform {
namespace {

// Checks the object that services() returns, along with primaryScripts, against ICU and CLDR data:
// canonical identifiers, components, code lists, population shares and parent locales. Fixed rows
// state known answers, while other tests derive the expected value from ICU or from a sibling
// method, so they follow the data when it changes. The share calls are made twice, first with a
// null buffer to learn the count and then with storage of that size. Status is an in-out argument,
// so tests set it back to kSuccess before a call whose outcome must be judged by itself.
const Services& real() { return services(); }

// The input is a std::string so that a row can hold a NUL byte. An absent expectation means that
// the identifier is refused, which differs from an empty answer.
struct CanonicalRow {
  std::string input;
  std::optional<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the input in place of the raw
// bytes of the row.
void PrintTo(const CanonicalRow& row, std::ostream* out) { *out << '"' << row.input << '"'; }

class CanonicalRows : public ::testing::TestWithParam<CanonicalRow> {};

TEST_P(CanonicalRows, MatchesCldr) {
  EXPECT_EQ(real().canonicalLanguageIdentifier(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, CanonicalRows,
    ::testing::Values(
        // The script goes only when it is the language's single usual one.
        CanonicalRow{"en_Latn", "en"}, CanonicalRow{"en-Latn-US", "en-US"},
        CanonicalRow{"az_Latn", "az-Latn"}, CanonicalRow{"zh_Hans", "zh-Hans"},
        CanonicalRow{"kk_Cyrl", "kk-Cyrl"}, CanonicalRow{"zh-Hant-TW", "zh-Hant-TW"},
        CanonicalRow{"sr_Latn", "sr-Latn"},
        // Deprecated and macrolanguage codes are replaced.
        CanonicalRow{"cmn", "zh"}, CanonicalRow{"iw", "he"}, CanonicalRow{"mo", "ro"},
        CanonicalRow{"en_US", "en-US"}, CanonicalRow{"es_419", "es-419"}, CanonicalRow{"und", "und"},
        CanonicalRow{"ar_EG@numbers=latn", "ar-EG-u-nu-latn"},
        // Not well formed.
        CanonicalRow{"", std::nullopt}, CanonicalRow{"en-", std::nullopt}, CanonicalRow{"12", std::nullopt},
        CanonicalRow{"en--US", std::nullopt}, CanonicalRow{"toolonglanguage", std::nullopt},
        CanonicalRow{"d\xc3\xa9", std::nullopt}, CanonicalRow{std::string("en\0US", 5), std::nullopt},
        CanonicalRow{std::string(200, 'a'), std::nullopt}),
    [](const ::testing::TestParamInfo<CanonicalRow>& info) {
      // GoogleTest needs unique names made of letters, digits and underscores, which inputs such
      // as "" or "en--US" are not, so the index is passed along with the text.
      return testing::caseName(info.index, info.param.input);
    });

// Every language of ICU's locales written with its likely script: the script
// goes exactly when it is the only primary script CLDR knows for the language
// and ICU offers the language in no other script. The likely scripts of these
// languages are read once per process; the rule must hold for each of them.
TEST(CanonicalLanguageIdentifier, DropsTheLikelyScriptOfEveryAvailableLanguageByTheRule) {
  // Maps each language to the scripts written in ICU's locale names. A language whose names carry
  // no script still gets an entry, with an empty set, and so is tested too.
  std::map<std::string, std::set<std::string>> offeredScripts;
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    char language[ULOC_LANG_CAPACITY];
    char script[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(uloc_getAvailable(i), language, sizeof language, &status);
    uloc_getScript(uloc_getAvailable(i), script, sizeof script, &status);
    std::set<std::string>& scripts = offeredScripts[language];
    if (*script != '\0') scripts.insert(script);
  }
  for (const auto& [language, scripts] : offeredScripts) {
    char expanded[ULOC_FULLNAME_CAPACITY];
    char likely[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    // Expansion fills in the missing parts, for example "sr" to "sr_Cyrl_RS", and the script is
    // then read out of that. Languages for which ICU knows no likely script have nothing to drop
    // and are skipped.
    uloc_addLikelySubtags(language.c_str(), expanded, sizeof expanded, &status);
    uloc_getScript(expanded, likely, sizeof likely, &status);
    if (U_FAILURE(status) || *likely == '\0') continue;
    const std::vector<std::string>& primary = primaryScripts(language);
    // Both halves must hold. For "sr" the primary scripts are Cyrl and Latn, so the list differs
    // from {Cyrl} and the script stays. With no offered scripts all_of is true, and the primary
    // list decides alone.
    const bool redundant =
        primary == std::vector<std::string>{likely} &&
        std::all_of(scripts.begin(), scripts.end(), [&](const auto& s) { return s == likely; });
    // No region is written, so a hyphen left in the answer shows that the script was kept:
    // "en-Latn" becomes "en", while "sr-Cyrl" keeps its hyphen.
    const std::string written = language + "-" + likely;
    const std::optional<std::string> canonical = real().canonicalLanguageIdentifier(written);
    ASSERT_TRUE(canonical) << written;
    // The language itself may be replaced (iw -> he); only the script is in question.
    EXPECT_EQ(canonical->find('-') == std::string::npos, redundant) << written << " -> " << *canonical;
  }
}

// Each language's scripts are read from ICU at its first ask; a key that ICU
// would cut short ("en" then a NUL) must not answer for the shorter one.
TEST(PrimaryScripts, AnswerPerLanguageAndOnlyForWholeKeys) {
  using namespace std::string_view_literals;
  const struct {
    // The view carries its own length, and the sv suffix on the last row gives it all four bytes;
    // without it the literal would end at the NUL and ask for "en".
    std::string_view language;
    std::vector<std::string> expected;
  } rows[] = {
      {"en", {"Latn"}}, {"sr", {"Cyrl", "Latn"}}, {"ja", {"Jpan"}}, {"qaa", {}}, {"", {}}, {"en\0x"sv, {}},
  };
  // The lists are compared in order, so Cyrl has to come before Latn for "sr". Unknown and empty
  // languages give an empty list, and that list too must be the same object at the second ask.
  for (const auto& row : rows) {
    EXPECT_EQ(primaryScripts(row.language), row.expected) << row.language;
    // Kept: asking again gives the same list.
    EXPECT_EQ(&primaryScripts(row.language), &primaryScripts(row.language)) << row.language;
  }
}

// The round trip keeps the content and not the spelling: the "-u-nu-" extension is read as the ICU
// keyword "numbers" and written back after "@", with underscores between the subtags.
TEST(Components, SplitAndJoinRoundTrip) {
  const Components components = real().componentsFromIdentifier("zh-Hant-TW-u-nu-hanidec");
  EXPECT_EQ(components.language, "zh");
  EXPECT_EQ(components.script, "Hant");
  EXPECT_EQ(components.region, "TW");
  EXPECT_EQ(components.variant, std::nullopt);
  EXPECT_EQ(components.keywords, (std::map<std::string, std::string>{{"numbers", "hanidec"}}));
  EXPECT_EQ(real().identifierFromComponents(components), "zh_Hant_TW@numbers=hanidec");
}

TEST(Components, UnwrittenPartsAreAbsent) {
  const Components components = real().componentsFromIdentifier("fr");
  EXPECT_EQ(components.language, "fr");
  EXPECT_EQ(components.script, std::nullopt);
  EXPECT_EQ(components.region, std::nullopt);
  EXPECT_TRUE(components.keywords.empty());
  // Malformed input gives default components, with no separate sign of failure.
  EXPECT_EQ(real().componentsFromIdentifier("\xff\xfe"), Components{});
}

TEST(Components, ReadBackEveryFormTheyAreWrittenIn) {
  // "und" is written, though ICU leaves the language out of its name.
  EXPECT_EQ(real().componentsFromIdentifier("und").language, "und");
  EXPECT_EQ(real().componentsFromIdentifier("und_US").language, "und");
  // A region removed before a variant leaves ICU's empty region slot.
  Components valencian = real().componentsFromIdentifier("ca-ES-valencia");
  valencian.region.reset();
  // With the region gone, two underscores keep the variant out of the region's place. Reading
  // takes that form back, yet "en__US" below is refused, since "US" is too short to be a variant.
  const std::string written = real().identifierFromComponents(valencian);
  EXPECT_EQ(written, "ca__VALENCIA");
  const Components read = real().componentsFromIdentifier(written);
  EXPECT_EQ(read.language, "ca");
  EXPECT_EQ(read.variant, "VALENCIA");
  EXPECT_EQ(read.region, std::nullopt);
  // The caller's own malformed text stays refused.
  EXPECT_EQ(real().componentsFromIdentifier("en__US"), Components{});
}

// languageOfIdentifier must agree with the full split for any spelling, including old registered
// tags, private use and malformed text. The expected value comes from componentsFromIdentifier, so
// this fixes their agreement and not a particular language.
TEST(Components, TheKeptLanguageIsTheLanguageOfTheComponents) {
  // Forty letters are far beyond the eight a subtag may have. The string has a name because the
  // loop's list holds only a pointer into it.
  const std::string overlong = "en-" + std::string(40, 'a');
  for (const std::string identifier :
       {"fr-CH", "fr_CH", "EN-us", "und", "und_US", "i-klingon", "sgn-BR", "zh-min-nan", "x-private", "",
        "\xff\xfe", "en__US", overlong.c_str()}) {
    const std::string expected = real().componentsFromIdentifier(identifier).language;
    EXPECT_EQ(real().languageOfIdentifier(identifier), expected) << identifier;
    // Asked again, the kept answer.
    EXPECT_EQ(real().languageOfIdentifier(identifier), expected) << identifier;
  }
}

TEST(Components, JoinsAChangedMap) {
  Components components = real().componentsFromIdentifier("ar_EG");
  components.keywords["numbers"] = "arab";
  EXPECT_EQ(real().identifierFromComponents(components), "ar_EG@numbers=arab");
  // Without a region, the variant goes after an empty slot and the keywords still come last.
  components.region.reset();
  components.variant = "POSIX";
  EXPECT_EQ(real().identifierFromComponents(components), "ar__POSIX@numbers=arab");
}

// A value holding a separator would change the meaning of the joined text:
// "arab;calendar=japanese" would read back as two keywords. Such a keyword is left out whole, as
// are an empty and a non-ASCII value, while the language and region are still written.
TEST(Components, AKeywordCannotSmuggleInAnother) {
  Components components = real().componentsFromIdentifier("ar_EG");
  for (const char* value : {"arab;calendar=japanese", "arab@numbers=latn", "a=b", "", "ar\xc3\xa9"}) {
    components.keywords["numbers"] = value;
    EXPECT_EQ(real().identifierFromComponents(components), "ar_EG") << value;
  }
  // The same holds for a separator in the key.
  components.keywords = {{"calendar;numbers", "arab"}};
  EXPECT_EQ(real().identifierFromComponents(components), "ar_EG");
}

TEST(CodeLists, HoldTheIsoCodes) {
  const std::vector<std::string> regions = real().isoRegionCodes();
  EXPECT_NE(std::find(regions.begin(), regions.end(), "DE"), regions.end());
  // Two-letter codes only, so numeric areas such as "419" must not be in this list.
  EXPECT_TRUE(
      std::all_of(regions.begin(), regions.end(), [](const std::string& r) { return r.size() == 2; }));
  const std::vector<std::string> languages = real().isoLanguageCodes();
  EXPECT_NE(std::find(languages.begin(), languages.end(), "de"), languages.end());
  const std::vector<std::string> locales = real().availableLocaleIdentifiers();
  EXPECT_NE(std::find(locales.begin(), locales.end(), "zh_Hant_TW"), locales.end());
}

// Counts first, then fills a vector of exactly that size. The second call must report the same
// count, so both passes have to apply the minimum alike.
std::vector<LanguageShare> languagesOf(const char* region, double minimum) {
  Status status = kSuccess;
  const int32_t count = real().regionLanguageShares(region, minimum, nullptr, 0, &status);
  EXPECT_FALSE(failed(status)) << region;
  std::vector<LanguageShare> entries(static_cast<size_t>(count));
  EXPECT_EQ(real().regionLanguageShares(region, minimum, entries.data(), count, &status), count);
  EXPECT_FALSE(failed(status)) << region;
  return entries;
}

TEST(RegionLanguageShares, GermanyListsGermanBeforeEnglish) {
  const std::vector<LanguageShare> entries = languagesOf("DE", 0.05);
  // Stops here if there are fewer than two entries, because the next lines read entries[0] and
  // entries[1].
  ASSERT_GE(entries.size(), 2u);
  EXPECT_STREQ(entries[0].language, "de");
  EXPECT_STREQ(entries[1].language, "en");
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_GE(entries[i].share, 0.05) << entries[i].language;
    // Each share is compared with the one before it, so the order is descending and equal shares
    // are allowed.
    if (i > 0) {
      EXPECT_GE(entries[i - 1].share, entries[i].share) << entries[i].language;
    }
  }
}

// Since entries come by falling share, a higher minimum can cut only the tail, and what is left
// must match the full list from the start.
TEST(RegionLanguageShares, HigherMinimumKeepsAPrefix) {
  const std::vector<LanguageShare> all = languagesOf("IN", 0.0);
  const std::vector<LanguageShare> popular = languagesOf("IN", 0.6);
  // Guards the loop below, which indexes the full list by positions of the shorter one.
  ASSERT_LE(popular.size(), all.size());
  for (size_t i = 0; i < popular.size(); ++i) EXPECT_STREQ(popular[i].language, all[i].language);
  EXPECT_GT(all.size(), 10u);
}

TEST(RegionLanguageShares, RefusesBadRegionsAndShortBuffers) {
  // An unassigned code, an empty one, non-ASCII text and an overlong string must each set a
  // failure even when only counting.
  for (const char* region : {"XX", "", "d\xc3\xa9", "DEUTSCHLAND-IS-NO-CODE"}) {
    Status status = kSuccess;
    real().regionLanguageShares(region, 0.05, nullptr, 0, &status);
    EXPECT_TRUE(failed(status)) << region;
  }
  Status status = kSuccess;
  real().regionLanguageShares(nullptr, 0.05, nullptr, 0, &status);
  EXPECT_TRUE(failed(status));

  // The null region above left a failure in the status, which would otherwise hide the result of
  // this count.
  status = kSuccess;
  const int32_t count = real().regionLanguageShares("DE", 0.05, nullptr, 0, &status);
  // With at least two entries, count - 1 is a real but short capacity and not the zero of a
  // counting call.
  ASSERT_GT(count, 1);
  std::vector<LanguageShare> entries(static_cast<size_t>(count));
  real().regionLanguageShares("DE", 0.05, entries.data(), count - 1, &status);
  EXPECT_TRUE(failed(status));
}

TEST(LanguageRegionShares, CountingAndFillingAgree) {
  Status status = kSuccess;
  const int32_t count = real().languageRegionShares("de", 0.05, nullptr, 0, &status);
  ASSERT_FALSE(failed(status));
  // Four regions are looked for below, so fewer entries could not hold them all.
  ASSERT_GT(count, 3);
  std::vector<RegionShare> entries(static_cast<size_t>(count));
  EXPECT_EQ(real().languageRegionShares("de", 0.05, entries.data(), count, &status), count);
  ASSERT_FALSE(failed(status));
  std::vector<std::string> regions;
  for (const RegionShare& entry : entries) regions.emplace_back(entry.region);
  for (const char* expected : {"DE", "AT", "CH", "LI"}) {
    EXPECT_NE(std::find(regions.begin(), regions.end(), expected), regions.end()) << expected;
  }
  // With "greater than" as the ordering, is_sorted accepts falling and equal shares.
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const RegionShare& a, const RegionShare& b) { return a.share > b.share; }));

  // The vector still has room for every entry, but the capacity passed is what counts, so one less
  // than needed must fail.
  status = kSuccess;
  real().languageRegionShares("de", 0.05, entries.data(), count - 1, &status);
  EXPECT_TRUE(failed(status));
  status = kSuccess;
  real().languageRegionShares("", 0.05, nullptr, 0, &status);
  EXPECT_TRUE(failed(status));
}

// Every row has a parent, so unlike CanonicalRow this needs no absent value; refused identifiers
// have a test of their own below.
struct ParentRow {
  std::string input;
  std::string expected;
};

void PrintTo(const ParentRow& row, std::ostream* out) { *out << '"' << row.input << '"'; }

class ParentRows : public ::testing::TestWithParam<ParentRow> {};

TEST_P(ParentRows, FollowsCldrThenTruncates) {
  char buffer[kIdentifierCapacity];
  Status status = kSuccess;
  // The returned length leaves out the closing NUL, so it equals the size of the expected text.
  const int32_t length =
      real().parentLocaleIdentifier(GetParam().input.c_str(), buffer, kIdentifierCapacity, &status);
  ASSERT_FALSE(failed(status));
  EXPECT_EQ(std::string(buffer), GetParam().expected);
  EXPECT_EQ(length, static_cast<int32_t>(GetParam().expected.size()));
}

// CLDR's explicit parents win over cutting off the last part: en_AU goes to en_001 and zh_Hant to
// root, not zh. The others are shortened, as en_US_POSIX to en_US. Root is its own parent, so code
// that climbs the chain has to stop there.
INSTANTIATE_TEST_SUITE_P(Identifiers, ParentRows,
                         ::testing::Values(ParentRow{"nb", "no"}, ParentRow{"nn", "no"},
                                           ParentRow{"en_AU", "en_001"}, ParentRow{"en-AU", "en_001"},
                                           ParentRow{"es_MX", "es_419"},
                                           ParentRow{"zh_Hant_MO", "zh_Hant_HK"},
                                           ParentRow{"zh_Hant", "root"}, ParentRow{"en_US", "en"},
                                           ParentRow{"de-CH", "de"}, ParentRow{"en_US_POSIX", "en_US"},
                                           ParentRow{"en", "root"}, ParentRow{"root", "root"}),
                         [](const ::testing::TestParamInfo<ParentRow>& info) {
                           return testing::caseName(info.index, info.param.input);
                         });

TEST(ParentLocale, NeverTruncates) {
  // "en_001" needs seven bytes with its NUL.
  char buffer[8];
  Status status = kSuccess;
  // A capacity of 6 has no room for the NUL. The call fails but still returns the full length of
  // 6, from which a caller can size a buffer of 7.
  EXPECT_EQ(real().parentLocaleIdentifier("en_AU", buffer, 6, &status), 6);
  EXPECT_TRUE(failed(status));
  status = kSuccess;
  real().parentLocaleIdentifier("en_AU", buffer, 7, &status);
  EXPECT_FALSE(failed(status));
  EXPECT_STREQ(buffer, "en_001");
}

TEST(ParentLocale, RefusesBadIdentifiers) {
  char buffer[kIdentifierCapacity];
  const std::string overlong(kIdentifierCapacity + 10, 'a');
  // The cast gives the null pointer the same type as the other elements, without which the list's
  // type could not be deduced.
  for (const char* identifier : {"", "d\xc3\xa9", overlong.c_str(), static_cast<const char*>(nullptr)}) {
    Status status = kSuccess;
    real().parentLocaleIdentifier(identifier, buffer, kIdentifierCapacity, &status);
    EXPECT_TRUE(failed(status)) << (identifier ? identifier : "(null)");
  }
}

}  // namespace
}  // namespace tongwell::platform
