// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The engines' memo of ICU's names: queries that differ in any part get
// their own answers, asked again or not, and the memo stays within its
// bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/NamesEngine.h"
#include "tongwell/LanguageChoices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

struct LanguageCase {
  std::string language;
  std::string displayLanguage;
  DisplayNameContext context;
  DisplayNameLength length;
  std::string expected;
};

TEST(NameMemoTest, QueriesThatDifferInAnyPartAreAnsweredApart) {
  const std::vector<LanguageCase> cases = {
      {"de", "fr", 0, DisplayNameLengthFull, "allemand"},
      {"de", "fr", DisplayNameContextListOrMenu, DisplayNameLengthFull, "Allemand"},
      {"en-US", "en-GB", 0, DisplayNameLengthFull, "English (United States)"},
      {"en-US", "en-GB", 0, DisplayNameLengthShort, "English (US)"},
      // The display language's bytes never run into the code's.
      {"de", std::string("fr\0x", 4), 0, DisplayNameLengthFull, "de"},
      {std::string("x\0de", 4), "fr", 0, DisplayNameLengthFull, std::string("x\0de", 4)},
      {"frde", "", 0, DisplayNameLengthFull, "frde"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const LanguageCase& c : cases) {
      EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(Locale(c.displayLanguage), c.language,
                                                               c.context, c.length),
                c.expected)
          << c.language << " in " << c.displayLanguage << ", round " << round;
    }
  }
  // The same text as a language, a region and a picker's entry.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("en-GB", "en", DisplayNameContextListOrMenu),
              "English (United Kingdom)");
    EXPECT_EQ(languageChoices(std::vector<std::string>{"en-GB"}, "en").front().name, "British English");
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("FR", "en", 0), "French");
    EXPECT_EQ(TongwellExtensions::displayNameForRegion("FR", "en", 0, false), "France");
  }
}

TEST(NameMemoTest, StaysWithinItsBound) {
  for (int i = 0; i < 6000; ++i) {
    const std::string code = "en-x-" + std::to_string(i);
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(code, "de", 0),
              "Englisch (Privatnutzung: " + std::to_string(i) + ")");
    if (i % 1000 == 0) {
      EXPECT_LE(internal::nameMemo().weight(), internal::kNameMemoBytes);
    }
  }
  EXPECT_LE(internal::nameMemo().weight(), internal::kNameMemoBytes);
  EXPECT_GT(internal::nameMemo().size(), 1000u);
}

}  // namespace
}  // namespace tongwell
