// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <tongwell/LanguageChoices.h>

#include <string>
#include <vector>

namespace tongwell {
namespace {

std::vector<std::string> codesOf(const std::vector<LanguageChoice>& choices) {
  std::vector<std::string> codes;
  for (const LanguageChoice& choice : choices) codes.push_back(choice.code);
  return codes;
}

TEST(LanguageChoicesTest, SortsByTheDisplayLanguagesCollation) {
  const std::vector<std::string> languages{"de-AT", "pl", "nl", "cs", "ceb", "ch", "en"};
  // German files the umlaut under O: between Niederländisch and Polnisch.
  EXPECT_EQ(codesOf(languageChoices(languages, "de")),
            (std::vector<std::string>{"ceb", "ch", "en", "nl", "de-AT", "pl", "cs"}));
  // Czech files Č after every C: Cebuánština, Čamoro, Čeština.
  EXPECT_EQ(codesOf(languageChoices(languages, "cs")),
            (std::vector<std::string>{"en", "ceb", "ch", "cs", "de-AT", "nl", "pl"}));
}

TEST(LanguageChoicesTest, NamesEndonymsAndCodeOnlyEntries) {
  // A deprecated code is named as its current one ("iw" as "he").
  const std::vector<std::string> languages{"de-AT", "fr", "xx", "en-XY", "de-AT", "iw"};
  EXPECT_EQ(languageChoices(languages, "de"),
            (std::vector<LanguageChoice>{
                {"en-XY", "Englisch (XY)", "English (XY)", false},
                {"fr", "Französisch", "Français", false},
                {"iw", "Hebräisch", "עברית", false},
                {"de-AT", "Österreichisches Deutsch", "Österreichisches Deutsch", false},
                {"xx", "xx", "xx", true},
            }));
}

TEST(LanguageChoicesTest, AnUnreadableDisplayLanguageStillNames) {
  for (const char* display : {"xx-!", "\xff", "en-"}) {
    const std::vector<LanguageChoice> choices = languageChoices(std::vector<std::string>{"fr"}, display);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_FALSE(choices[0].codeOnly) << display;
    EXPECT_EQ(choices[0].endonym, "Français");
  }
}

TEST(LanguageChoicesTest, SharedNamesGetWhatTellsThemApart) {
  // Hebrew under its old and its new code share every subtag, so only the
  // code tells them apart; the others keep their names.
  const std::vector<LanguageChoice> choices =
      languageChoices(std::vector<std::string>{"he", "iw", "sr-Cyrl", "sr-Latn", "pt", "pt-PT"}, "en");
  std::vector<std::string> names;
  for (const LanguageChoice& choice : choices) names.push_back(choice.name);
  EXPECT_EQ(names, (std::vector<std::string>{"European Portuguese", "Hebrew (he)", "Hebrew (iw)",
                                             "Portuguese", "Serbian (Cyrillic)", "Serbian (Latin)"}));
}

TEST(LanguageChoicesTest, DefaultsToTheSupportedLanguages) {
  const std::vector<LanguageChoice> choices = languageChoices("en");
  EXPECT_GT(choices.size(), 10u);
  for (size_t i = 1; i < choices.size(); ++i) EXPECT_NE(choices[i - 1].name, choices[i].name);
}

struct SearchCase {
  std::string query;
  std::string displayLanguage;
  std::string first;
};

TEST(FindLanguagesTest, BestMatchFirst) {
  const std::vector<SearchCase> cases = {
      {"Deutsch", "en", "de"}, {"german", "en", "de"},     {"allemand", "fr", "de"},
      {"deu", "en", "de"},     {"ger", "en", "de"},        {"DE", "en", "de"},
      {"english", "en", "en"}, {"ENGLISH", "de", "en"},    {"osterreichisches", "de", "de-AT"},
      {"Čeština", "en", "cs"}, {"cestina", "en", "cs"},    {"nob", "en", "nb"},
      {"fran", "fr", "fr"},    {"  español ", "en", "es"},
  };
  for (const SearchCase& c : cases) {
    const std::vector<std::string> found = findLanguages(c.query, c.displayLanguage);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front(), c.first) << c.query;
  }
}

TEST(FindLanguagesTest, RanksWholeWordsBeforePrefixesAndCommonLanguagesFirst) {
  const std::vector<std::string> english = findLanguages("english", "en");
  const auto position = [&](const std::string& code) {
    return std::find(english.begin(), english.end(), code) - english.begin();
  };
  // "British English" (a whole word) before "Jamaican Creole English", which
  // fewer people use, and both before Old English.
  EXPECT_LT(position("en-GB"), position("jam"));
  EXPECT_LT(position("jam"), static_cast<long>(english.size()));
  EXPECT_TRUE(findLanguages("germ", "en").front() == "de");
}

TEST(FindLanguagesTest, FindsNothingForNoText) {
  for (const char* query : {"", "  ", "-", "\xff\xfe", "zzzzzzzz"})
    EXPECT_TRUE(findLanguages(query, "en").empty()) << query;
}

TEST(SubdivisionNameTest, MalformedCodesAndUnnamedSubdivisionsAreAbsent) {
  struct Case {
    std::string region;
    std::string subdivision;
  };
  const std::vector<Case> cases = {// ICU 72 names no subdivision.
                                   {"IN", "KA"},
                                   {"in", "ka"},
                                   {"US", "CA"},
                                   {"419", "X"},
                                   // Malformed codes.
                                   {"", "KA"},
                                   {"IN", ""},
                                   {"IND", "KA"},
                                   {"I1", "KA"},
                                   {"IN", "KARNA"},
                                   {"IN", "K-A"},
                                   {"IN", "K\xff"},
                                   {std::string("I\0", 2), "KA"}};
  for (const Case& c : cases)
    EXPECT_EQ(subdivisionName(c.region, c.subdivision, "en"), std::nullopt)
        << c.region << " " << c.subdivision;
}

}  // namespace
}  // namespace tongwell
