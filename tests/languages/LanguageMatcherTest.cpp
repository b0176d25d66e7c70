// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <tongwell/LanguageMatcher.h>
#include <tongwell/TongwellExtensions.h>

#include <string>
#include <vector>

namespace tongwell {
namespace {

struct Case {
  const char* name;
  OptionalStringList available;
  OptionalStringList preferred;
};

// The kept matcher answers as the operation does, for the same arguments.
TEST(LanguageMatcher, AnswersAsTheOperation) {
  const std::vector<Case> cases = {
      {"in the order of the preferences", StringList{"en-GB", "fr-FR"}, StringList{"fr-CA", "en-US"}},
      {"one entry serving two", StringList{"en-GB", "fr-FR"}, StringList{"en-US", "fr-CA", "en-AU"}},
      {"nothing served", StringList{"en-GB"}, StringList{"ja"}},
      {"zxx", StringList{"en-GB"}, StringList{"zxx", "en"}},
      {"no available list", std::nullopt, StringList{"zxx", "en"}},
      {"empty available list", StringList{}, StringList{"en"}},
      {"parent relations", StringList{"nb", "no"}, StringList{"no", "nb-NO"}},
      {"unreadable entries", StringList{"\xff", std::string("en\0GB", 5), "en"},
       StringList{"en-US", "\xff", ""}},
      {"repeated entries", StringList{"de", "de", "fr", "de-AT"}, StringList{"de-CH", "fr"}},
      {"no preferences", StringList{"en"}, StringList{}},
      {"absent preferences", StringList{"en"}, std::nullopt},
  };
  for (const Case& c : cases) {
    const LanguageMatcher matcher(c.available);
    EXPECT_EQ(matcher.matchedLanguages(c.preferred),
              TongwellExtensions::matchedLanguagesFromAvailableLanguages(c.available, c.preferred))
        << c.name;
  }
}

// The matcher treats a deprecated code and its replacement as one language
// and answers the available list's own spelling, which then serves the
// preference: Hebrew is available twice in the first row.
TEST(MatchedLanguages, AliasCodesServeEachOther) {
  const std::vector<std::pair<Case, StringList>> cases = {
      {{"he and iw", StringList{"fil", "tl", "iw", "he"}, StringList{"he"}}, StringList{"iw"}},
      {{"mo and ro", StringList{"en", "ro", "mo", "ro-MD"}, StringList{"mo"}}, StringList{"ro"}},
      {{"in and id", StringList{"en", "in"}, StringList{"id-ID"}}, StringList{"in"}},
      {{"still nothing for another language", StringList{"en", "iw"}, StringList{"ar"}}, StringList{}},
  };
  for (const auto& [c, expected] : cases) {
    EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(c.available, c.preferred), expected)
        << c.name;
  }
}

TEST(LanguageMatcher, CopiesAndMovesKeepTheList) {
  const LanguageMatcher original(StringList{"en-GB", "fr-FR"});
  LanguageMatcher copy = original;
  const LanguageMatcher moved = std::move(copy);
  EXPECT_EQ(original.matchedLanguages(StringList{"fr-CA"}), StringList{"fr-FR"});
  EXPECT_EQ(moved.matchedLanguages(StringList{"en-US"}), StringList{"en-GB"});
}

// The operation keeps its matcher by the list's content: a list changed in
// place is matched anew.
TEST(MatchedLanguages, AListChangedInPlaceIsMatchedAnew) {
  StringList available{"en-GB", "fr-FR"};
  EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, StringList{"fr"}),
            StringList{"fr-FR"});
  available[1] = "fr-CA";
  EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, StringList{"fr"}),
            StringList{"fr-CA"});
  available.pop_back();
  EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, StringList{"fr"}),
            StringList{});
}

}  // namespace
}  // namespace tongwell
