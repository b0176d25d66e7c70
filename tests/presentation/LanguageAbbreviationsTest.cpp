// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language abbreviations: the table, its fallbacks and the minimizing of variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageAbbreviations.h"
#include "identifiers/Normalization.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

struct AbbreviationCase {
  StringList languages;
  StringList full;
  StringList minimized;
};

TEST(AbbreviationsForLanguages, WithAndWithoutMinimizing) {
  const std::vector<AbbreviationCase> cases = {
      {{"en-US", "en-GB", "fr-FR"}, {"EN US", "EN GB", "FR FR"}, {"EN US", "EN GB", "FR"}},
      // A one-part entry that shares its language part keeps the pair whole.
      {{"de", "de-AT"}, {"DE", "DE AT"}, {"DE", "DE AT"}},
      {{"de-AT"}, {"DE AT"}, {"DE"}},
      {{"en-US", "en-US"}, {"EN US", "EN US"}, {"EN US", "EN US"}},
      {{"es-419", "pt-BR"}, {"ES LA", "PT BR"}, {"ES", "PT"}},
      // One-part abbreviations of other scripts are the same after minimizing.
      {{"zh-Hant-HK", "zh-Hant", "ko"}, {"廣", "國", "한"}, {"廣", "國", "한"}},
      {{"ja-JP", "ru", "el"}, {"あ", "РУ", "λ"}, {"あ", "РУ", "λ"}},
      {{}, {}, {}},
  };
  for (const auto& [languages, full, minimized] : cases) {
    EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages(languages, false), full)
        << ::testing::PrintToString(languages);
    EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages(languages, true), minimized)
        << ::testing::PrintToString(languages);
  }
}

TEST(AbbreviationsForLanguages, NormalizesBeforeTheLookup) {
  EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages({"en_US", "zh_TW", "pt_BR"}, false),
            (StringList{"EN US", "國", "PT BR"}));
}

TEST(AbbreviationsForLanguages, FallsBackToTheBaseLanguageThenTheIsoCode) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // No row of its own: the base language's row.
      {"de-LU", "DE"},
      {"fr-LU", "FR"},
      {"ko-KP", "한"},
      {"haw-US", "ʻŌ"},
      // Neither row: the ISO 639 code, upper-cased.
      {"gl", "GL"},
      {"gl-ES", "GL"},
      {"eu", "EU"},
  };
  for (const auto& [language, abbreviation] : cases) {
    EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages({language}, false), StringList{abbreviation})
        << language;
  }
}

TEST(AbbreviationsForLanguages, CodeThatIsNotIsoGivesTheEmptyString) {
  // Minimizing leaves both empty entries empty: they share the empty part.
  const StringList languages = {"qaa", "en-US", "qaa", "", "\xff\xfe", std::string("e\0n", 3)};
  const StringList expected = {"", "EN US", "", "", "", ""};
  EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages(languages, false), expected);
  EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages(languages, true),
            (StringList{"", "EN", "", "", "", ""}));
}

TEST(AbbreviationsForLanguages, EveryKeyInNormalizedFormGivesItsOwnRow) {
  // An oracle sweep over the table. Three keys are not in normalized form and
  // so are never reached: doi-Deva and kok-Deva normalize to doi and kok, tl
  // to fil.
  for (const auto& row : data::languageAbbreviations()) {
    if (internal::normalizedLanguageIdentifierFromString(row.language()) != row.language()) continue;
    EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages({std::string(row.language())}, false),
              StringList{std::string(row.abbreviation())})
        << row.language();
  }
}

}  // namespace
}  // namespace tongwell
