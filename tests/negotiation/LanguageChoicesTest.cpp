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

void expectFoundFirst(const std::vector<SearchCase>& cases) {
  for (const SearchCase& c : cases) {
    const std::vector<std::string> found = findLanguages(c.query, c.displayLanguage);
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front(), c.first) << c.query;
  }
}

TEST(FindLanguagesTest, BestMatchFirst) {
  const std::vector<SearchCase> cases = {
      {"Deutsch", "en", "de"}, {"german", "en", "de"},     {"allemand", "fr", "de"},
      {"deu", "en", "de"},     {"ger", "en", "de"},        {"DE", "en", "de"},
      {"english", "en", "en"}, {"ENGLISH", "de", "en"},    {"osterreichisches", "de", "de-AT"},
      {"Čeština", "en", "cs"}, {"cestina", "en", "cs"},    {"nob", "en", "nb"},
      {"fran", "fr", "fr"},    {"  español ", "en", "es"},
  };
  expectFoundFirst(cases);
}

TEST(FindLanguagesTest, DeprecatedCodesFindTheCurrentOneByCodeAndName) {
  // ICU's lists hold only the current codes; the old ones and ICU's names
  // for them still find the language.
  const std::vector<SearchCase> cases = {
      {"tl", "en", "fil"},
      {"tagalog", "en", "fil"},
      {"iw", "en", "he"},
      {"mo", "en", "ro"},
      {"in", "en", "id"},
      {"ji", "en", "yi"},
      {"sh", "en", "sr-Latn"},
      {"Tagalog", "de", "fil"},
      {"en_ca", "en", "en-CA"},
      {"ZH-tw", "en", "zh-Hant-TW"},
      {"serbo-croatian", "en", "sr-Latn"},
  };
  expectFoundFirst(cases);
}

TEST(FindLanguagesTest, FindsALanguageWithRegionOrScriptByTheLibrarysOwnName) {
  // The name in the display language, in English or in the language itself;
  // fr-BE and sr-Latn-RS are no candidates of their own.
  const std::vector<SearchCase> cases = {
      {"English (Canada)", "en", "en-CA"},
      {"Portuguese (Brazil)", "en", "pt-BR"},
      {"Deutsch (Österreich)", "de", "de-AT"},
      {"deutsch (osterreich)", "en", "de-AT"},
      {"Englisch (Kanada)", "de", "en-CA"},
      {"English (Canada)", "fr", "en-CA"},
      {"French (Belgium)", "en", "fr-BE"},
      {"Spanish (Latin America)", "en", "es-419"},
      {"Serbian (Latin, Serbia)", "en", "sr-Latn-RS"},
      {"Chinese (Traditional, Taiwan)", "en", "zh-Hant-TW"},
      {"English(Canada)", "en", "en-CA"},
      // Full-width brackets and commas, as Chinese and Japanese write them.
      {"中文（繁體，台灣）", "zh-Hant", "zh-Hant-TW"},
      {"セルビア語 (ラテン文字、セルビア)", "ja", "sr-Latn-RS"},
  };
  expectFoundFirst(cases);
  // Only a name the library gives: languages mixed, unknown or repeated
  // parts, and broken brackets find nothing.
  for (const char* query :
       {"Deutsch (Austria)", "English (Atlantis)", "English (Canada, Canada)", "English (Latin, Cyrillic)",
        "English (Canada", "English (Canada))", "(Canada)", "English ()", "Tagalog (Philippines)"})
    EXPECT_TRUE(findLanguages(query, "en").empty()) << query;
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
