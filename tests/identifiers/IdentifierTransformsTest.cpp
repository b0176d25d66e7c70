// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

struct Row {
  std::optional<std::string> input;
  std::optional<std::string> expected;
};

std::string shown(const std::optional<std::string>& text) { return text ? '"' + *text + '"' : "(absent)"; }

TEST(BaseLanguage, IsTheLanguageAndLikelyScriptWithoutRegion) {
  const std::vector<Row> rows = {
      {"zh-TW", "zh-Hant"},
      {"zh_TW", "zh-Hant"},
      {"zh-HK", "zh-Hant"},
      {"zh-CN", "zh-Hans"},
      {"es-419", "es"},
      {"en-GB", "en"},
      {"sr-Latn-RS", "sr-Latn"},
      {"hi-Latn", "hi-Latn"},  // a script alone still expands
      {"ace-ID", "ace"},       // through the exception row for ace-Latn
      {"pt_BR", "pt"},
      // A variant stays, in key form.
      {"ca-ES-valencia", "ca-valencia"},
      {"de-DE-1901", "de-1901"},
      // Bare language codes, and text that is no identifier, stay as written.
      {"en", "en"},
      {"fr", "fr"},
      {"cmn", "cmn"},
      {"EN", "EN"},
      {"d\xc3\xa9", "d\xc3\xa9"},
      {std::string("en\0US", 5), std::string("en\0US", 5)},
      {"", ""},
      {std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TongwellExtensions::baseLanguageFromLanguage(row.input), row.expected) << shown(row.input);
  }
}

TEST(ScriptCode, IsTheScriptAfterExpansion) {
  const std::vector<Row> rows = {
      {"sr", "Cyrl"},        {"sr-Latn", "Latn"},         {"zh-TW", "Hant"},  {"zh", "Hans"},
      {"ja", "Jpan"},        {"hi-IN", "Deva"},           {"en_US", "Latn"},  {"yue-Hant", "Hant"},
      {"qaa", std::nullopt}, {"d\xc3\xa9", std::nullopt}, {"", std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TongwellExtensions::scriptCodeFromLanguage(row.input), row.expected) << shown(row.input);
  }
}

TEST(ReplaceRegion, GivesTheBaseLanguageWithTheRegion) {
  struct RegionRow {
    std::optional<std::string> language;
    std::optional<std::string> region;
    std::optional<std::string> expected;
  };
  const std::vector<RegionRow> rows = {
      {"zh-TW", "HK", "zh-Hant-HK"},
      {"zh-HK", "TW", "zh-Hant-TW"},
      {"en", "GB", "en-GB"},
      {"en-US", "GB", "en-GB"},
      {"es", "419", "es-419"},
      {"hi-Latn", "IN", "hi-Latn-IN"},
      // The language survives a variant, which ICU writes with an empty region slot.
      {"ca-ES-valencia", "FR", "ca-FR-valencia"},
      {"de-DE-1901", "AT", "de-AT-1901"},
      {"ca_Latn__VALENCIA", "FR", "ca-FR-valencia"},
      // Text that is no identifier has no language to keep.
      {"en US", "FR", "en US"},
      // Without a region the language comes back exactly as given.
      {"en_US", "", "en_US"},
      {"en_US", std::nullopt, "en_US"},
      {"", "GB", ""},
      {std::nullopt, "GB", std::nullopt},
  };
  for (const RegionRow& row : rows) {
    EXPECT_EQ(TongwellExtensions::languageFromLanguage(row.language, row.region), row.expected)
        << shown(row.language) << " with " << shown(row.region);
  }
}

TEST(IsEquivalentTo, ComparesLikelySubtagExpansions) {
  struct PairRow {
    const char* a;
    const char* b;
    bool expected;
  };
  const std::vector<PairRow> rows = {
      {"en", "en_US", true},      {"en", "en_Latn_US", true},
      {"en-US", "en_US", true},   {"zh_TW", "zh_Hant_TW", true},
      {"sr", "sr_Cyrl_RS", true}, {"en_GB", "en_US", false},
      {"en_GB", "en", false},     {"pt_BR", "pt_PT", false},
      {"sr_Latn", "sr", false},   {"en_US@numbers=arab", "en_US", false},  // ICU keeps the keyword
  };
  for (const PairRow& row : rows) {
    EXPECT_EQ(TongwellExtensions::isEquivalentTo(Locale(row.a), Locale(row.b)), row.expected)
        << row.a << " against " << row.b;
    EXPECT_EQ(TongwellExtensions::isEquivalentTo(Locale(row.b), Locale(row.a)), row.expected)
        << row.b << " against " << row.a;
  }
}

}  // namespace
}  // namespace tongwell
