// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/CaseNames.h"
#include "tongwell/Locale.h"

namespace tongwell {
namespace {

struct LocaleRow {
  std::string input;
  std::string identifier;
  std::string languageIdentifier;
  std::optional<std::string> language;
  std::optional<std::string> script;
  std::optional<std::string> region;
};

void PrintTo(const LocaleRow& row, std::ostream* out) { *out << '"' << row.input << '"'; }

class LocaleRows : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(LocaleRows, ReadsWhatIsWritten) {
  const LocaleRow& row = GetParam();
  const Locale locale = Locale::localeWithIdentifier(row.input);
  EXPECT_EQ(locale.identifier(), row.identifier);
  EXPECT_EQ(locale.languageIdentifier(), row.languageIdentifier);
  EXPECT_EQ(locale.languageCode(), row.language);
  EXPECT_EQ(locale.scriptCode(), row.script);
  EXPECT_EQ(locale.regionCode(), row.region);
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Identifiers, LocaleRows,
    ::testing::Values(
        // Nothing is inferred: no region for "fr", no script for "zh_TW".
        LocaleRow{"fr", "fr", "fr", "fr", none, none}, LocaleRow{"zh_TW", "zh_TW", "zh-TW", "zh", none, "TW"},
        LocaleRow{"en-US", "en_US", "en-US", "en", none, "US"},
        LocaleRow{"zh-Hant-TW", "zh_Hant_TW", "zh-Hant-TW", "zh", "Hant", "TW"},
        LocaleRow{"es_419", "es_419", "es-419", "es", none, "419"},
        // Keywords stay in the identifier and leave the language identifier.
        LocaleRow{"ar_EG@numbers=latn", "ar_EG@numbers=latn", "ar-EG", "ar", none, "EG"},
        LocaleRow{"en-US-u-nu-arab", "en_US@numbers=arab", "en-US", "en", none, "US"},
        LocaleRow{"en-US@numbers=arab", "en_US@numbers=arab", "en-US", "en", none, "US"},
        LocaleRow{"EN_us", "en_US", "en-US", "en", none, "US"},
        // Variants, with and without a region between.
        LocaleRow{"fr-v000001", "fr__V000001", "fr-V000001", "fr", none, none},
        LocaleRow{"fr-1996", "fr__1996", "fr-1996", "fr", none, none},
        LocaleRow{"ca-ES-valencia", "ca_ES_VALENCIA", "ca-ES-VALENCIA", "ca", none, "ES"},
        LocaleRow{"ca-Latn-valencia", "ca_Latn__VALENCIA", "ca-Latn-VALENCIA", "ca", "Latn", none},
        // "und" is a written language, though ICU's own name leaves it out.
        LocaleRow{"und", "und", "und", "und", none, none},
        LocaleRow{"und_US", "und_US", "und-US", "und", none, "US"},
        LocaleRow{"und-Latn", "und_Latn", "und-Latn", "und", "Latn", none},
        // Text that must not reach ICU is kept as given, with no subtags.
        // Malformed text is kept as given, with no subtags.
        LocaleRow{"en-", "en-", "en-", none, none, none},
        LocaleRow{"en;kr", "en;kr", "en;kr", none, none, none},
        LocaleRow{"en@calendar", "en@calendar", "en@calendar", none, none, none},
        LocaleRow{"", "", "", none, none, none},
        LocaleRow{"d\xc3\xa9", "d\xc3\xa9", "d\xc3\xa9", none, none, none},
        LocaleRow{std::string("en\0US", 5), std::string("en\0US", 5), std::string("en\0US", 5), none, none,
                  none},
        LocaleRow{std::string(300, 'a'), std::string(300, 'a'), std::string(300, 'a'), none, none, none}),
    [](const ::testing::TestParamInfo<LocaleRow>& info) {
      return testing::caseName(info.index, info.param.input);
    });

TEST(Locale, EqualityFollowsTheIdentifier) {
  EXPECT_EQ(Locale("en-US"), Locale("en_US"));
  EXPECT_FALSE(Locale("en_US") == Locale("en_GB"));
}

}  // namespace
}  // namespace tongwell
