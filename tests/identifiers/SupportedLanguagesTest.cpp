// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "identifiers/Normalization.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using internal::normalizedLanguageIdentifierFromString;

// Covers the supported-language set, the exemplar lookup and identifier normalization, which all
// turn on the same table of language keys. Set membership is exact, the exemplar lookup also tries
// the canonical form, and normalization consults an exception table as well. The last tests swap
// in a fake platform to reach exception rows through canonicalization alone, then walk the whole
// table.
TEST(SupportedLanguagesTest, HoldsExactlyTheExemplarKeys) {
  const StringSet languages = TongwellExtensions::supportedLanguages();
  // The exact count catches an added or dropped key that the samples below would miss, so it has
  // to change together with the table.
  EXPECT_EQ(languages.size(), 438u);
  for (const char* present : {"en", "en-US", "es-419", "zh-Hant-TW", "mni-Beng", "yue-Hant"}) {
    EXPECT_TRUE(languages.contains(present)) << present;
  }
  // Near misses of real keys: "en_US" is absent although "en-US" is present, because the set does
  // not normalize what it is asked for.
  for (const char* absent : {"zh-TW", "zh-Hant-CN", "EN", "en_US", ""}) {
    EXPECT_FALSE(languages.contains(absent)) << absent;
  }
}

struct ExemplarRow {
  std::optional<std::string> language;
  std::optional<std::string> exemplar;
};

TEST(SupportedLanguagesTest, ExemplarForLanguage) {
  const ExemplarRow rows[] = {
      {"ja", "あア児竃"},
      {"en", "A"},
      {"en-US", "A"},
      {"zh-Hant-HK", "伔"},
      {"kcg", "\u0331"},
      {"hmn-Hmng", "\U00016B00"},
      {"de_AT", "Ä"},           // underscore form reaches the key through canonicalization
      {"en_Latn", "A"},         // the language's only script is dropped
      {"zh-TW", std::nullopt},  // the exception table is not consulted
      {"xx-Unknown", std::nullopt},
      {"qaa", std::nullopt},
      {"", std::nullopt},
      {std::string("e\0n", 3), std::nullopt},
      {"\xff\xfe", std::nullopt},
      {std::string(2000, 'a'), std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    // Keeps an absent argument distinct from an empty one, which have separate rows.
    const StringArg argument = row.language ? StringArg(*row.language) : std::nullopt;
    EXPECT_EQ(TongwellExtensions::exemplarForLanguage(argument), row.exemplar)
        << (row.language ? *row.language : "(absent)");
  }
}

struct NormalizationRow {
  std::optional<std::string> input;
  std::optional<std::string> normalized;
};

// The groups follow the order of lookup. "zh-TW" matches an exception as received, while "zh_TW"
// matches one only after canonicalization has changed its underscore; "en_GB" matches neither and
// stays at its canonical form "en-GB".
TEST(NormalizationTest, TableKeysExceptionsAndCanonicalForms) {
  const NormalizationRow rows[] = {
      // Keys of the supported-language table stay as they are.
      {"en-US", "en-US"},
      {"es-419", "es-419"},
      {"zh-Hant-TW", "zh-Hant-TW"},
      {"ks", "ks"},
      {"tt", "tt"},
      {"shi", "shi"},
      {"mni-Beng", "mni-Beng"},
      // Exceptions for the argument as received.
      {"zh-TW", "zh-Hant-TW"},
      {"zh-CN", "zh-Hans-CN"},
      {"ko-Kore", "ko"},
      {"ace-Latn", "ace"},
      {"nor", "no"},
      {"no", "no"},
      {"cmn", "cmn"},
      {"cmn-TW", "cmn-TW"},
      // Exceptions for the canonical form.
      {"zh_TW", "zh-Hant-TW"},
      {"ks_Arab", "ks-Arab"},
      {"ko_Kore", "ko"},
      // Neither table: the canonical form.
      {"en_GB", "en-GB"},
      {"fr-Latn-FR", "fr-FR"},
      {"iw", "he"},
      {"az_Latn", "az-Latn"},
      {std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    const StringArg argument = row.input ? StringArg(*row.input) : std::nullopt;
    EXPECT_EQ(normalizedLanguageIdentifierFromString(argument), row.normalized)
        << (row.input ? *row.input : "(absent)");
  }
}

// A platform whose canonicalization is pinned, to reach the exception rows
// through the canonical form alone.
class PinnedCanonicalForm : public testing::PassThroughServices {
 public:
  // Any other identifier is its own canonical form, so a changed result for it can only come from
  // the tables.
  std::optional<std::string> canonicalLanguageIdentifier(std::string_view identifier) const override {
    if (identifier == "kashmiri") return "ks";
    if (identifier == "norsk") return "no";
    if (identifier == "broken") return std::nullopt;
    return std::string(identifier);
  }
};

TEST(NormalizationTest, ExceptionOfTheCanonicalFormAndFailedCanonicalization) {
  const PinnedCanonicalForm platform;
  // Declared after the platform it installs, so it is destroyed first and the fake outlives its
  // installation.
  const testing::ScopedServices scoped(platform);
  // "kashmiri" is no key, becomes "ks" and then takes the exception row to "ks-Arab". Passed
  // directly, "ks" is a table key and is returned before that exception can apply.
  EXPECT_EQ(normalizedLanguageIdentifierFromString("kashmiri"), "ks-Arab");
  EXPECT_EQ(normalizedLanguageIdentifierFromString("ks"), "ks");
  EXPECT_EQ(normalizedLanguageIdentifierFromString("norsk"), "no");
  // Without a canonical form the argument comes back as received.
  EXPECT_EQ(normalizedLanguageIdentifierFromString("broken"), "broken");
  // The exemplar lookup has no text to fall back on, so a failed canonicalization gives no value.
  EXPECT_EQ(TongwellExtensions::exemplarForLanguage("broken"), std::nullopt);
}

// Guards the precedence of table keys over exceptions for each row, so a new exception cannot
// silently rewrite a supported language.
TEST(NormalizationTest, EveryTableKeyIsItsOwnNormalForm) {
  for (const auto& entry : internal::languagesToExemplarStrings()) {
    EXPECT_EQ(normalizedLanguageIdentifierFromString(entry.language()), std::string(entry.language()));
  }
}

}  // namespace
}  // namespace tongwell
