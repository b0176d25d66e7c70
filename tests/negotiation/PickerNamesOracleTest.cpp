// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Every name a picker shows is the names engine's Picker-style answer: the
// entries of languageChoices, their endonyms, and the names findLanguages
// searches, for every supported language in several display languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "identifiers/Normalization.h"
#include "names/LanguageDisplayNames.h"
#include "names/NamesEngine.h"
#include "tongwell/LanguageChoices.h"

namespace tongwell {
namespace {

constexpr const char* kDisplayLanguages[] = {"en", "de", "fr", "es", "ja", "zh-Hant", "ar", "ru", "az", "hi"};

// The engine's name of a language in a display language; absent when it
// has none.
OptionalString engineName(const std::string& code, const OptionalString& displayLanguage) {
  const OptionalString normalized = internal::normalizedLanguageIdentifierFromString(code);
  return internal::pickerNamesEngine(displayLanguage)->languageName(*normalized);
}

OptionalString engineEndonym(const std::string& code) {
  const OptionalString normalized = internal::normalizedLanguageIdentifierFromString(code);
  return internal::pickerNamesEngine(normalized)->ownLanguageName(*normalized);
}

// Collects the mismatches of one sweep and reports how many and the first few.
class Mismatches {
 public:
  void add(const std::string& what) {
    if (count_++ < 20) shown_ << "\n  " << what;
  }
  void expectNone(const std::string& sweep) const { EXPECT_EQ(count_, 0) << sweep << ":" << shown_.str(); }

 private:
  int count_ = 0;
  std::ostringstream shown_;
};

TEST(PickerNamesOracleTest, ChoicesAndEndonymsAreTheEnginesNames) {
  Mismatches mismatches;
  for (const char* display : kDisplayLanguages) {
    const OptionalString resolved = internal::resolvedDisplayLanguage(display);
    const std::vector<LanguageChoice> choices = languageChoices(display);
    std::map<std::string, int> sharing;
    for (const LanguageChoice& choice : choices) ++sharing[engineName(choice.code, resolved).value_or("")];
    for (const LanguageChoice& choice : choices) {
      const std::string where = choice.code + " in " + display;
      const OptionalString expected = engineName(choice.code, resolved);
      if (!expected) {
        if (!choice.codeOnly || choice.name != choice.code) mismatches.add(where + ": not code only");
        continue;
      }
      // An entry whose name another shares has something added in parentheses.
      const bool shared = sharing[*expected] > 1;
      const bool named = shared ? choice.name.starts_with(*expected + " (") : choice.name == *expected;
      if (choice.codeOnly || !named)
        mismatches.add(where + ": \"" + choice.name + "\", not \"" + *expected + "\"");
      const std::string endonym = engineEndonym(choice.code).value_or(*expected);
      if (choice.endonym != endonym)
        mismatches.add(where + ": endonym \"" + choice.endonym + "\", not \"" + endonym + "\"");
    }
  }
  mismatches.expectNone("picker names that are not the engine's");
}

TEST(PickerNamesOracleTest, SearchFindsEveryLanguageByTheEnginesNames) {
  Mismatches mismatches;
  const auto finds = [](const std::string& query, const char* display, const std::string& code) {
    const std::vector<std::string> found = findLanguages(query, display);
    return std::find(found.begin(), found.end(), code) != found.end();
  };
  for (const char* display : kDisplayLanguages) {
    const OptionalString resolved = internal::resolvedDisplayLanguage(display);
    for (const auto& entry : internal::languagesToExemplarStrings()) {
      const std::string code(entry.language());
      if (const OptionalString name = engineName(code, resolved); name && !finds(*name, display, code))
        mismatches.add(code + " by \"" + *name + "\" in " + display);
    }
  }
  for (const auto& entry : internal::languagesToExemplarStrings()) {
    const std::string code(entry.language());
    if (const OptionalString endonym = engineEndonym(code); endonym && !finds(*endonym, "en", code))
      mismatches.add(code + " by its endonym \"" + *endonym + "\"");
  }
  mismatches.expectNone("languages that their names do not find");
}

struct NamedCase {
  const char* code;
  const char* displayLanguage;
  const char* name;
  const char* endonym;
};

// The names the library's tables give, which a picker showed differently
// when it asked ICU alone.
TEST(PickerNamesOracleTest, PickersReadTheNameTables) {
  const NamedCase cases[] = {
      {"az", "az", "Azərbaycanca", "Azərbaycanca"},
      // ICU has no data of its own for Mandarin: the endonym is the name.
      {"cmn-TW", "en", "Chinese (Mandarin - Taiwan)", "Chinese (Mandarin - Taiwan)"},
      {"rej-Rjng", "de", "Rejang", "ꤷꤼꥋ ꤽꥍꤺꥏ"},
  };
  for (const NamedCase& c : cases) {
    const std::vector<LanguageChoice> choices =
        languageChoices(std::vector<std::string>{c.code}, c.displayLanguage);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].name, c.name) << c.code << " in " << c.displayLanguage;
    EXPECT_EQ(choices[0].endonym, c.endonym) << c.code;
    EXPECT_FALSE(choices[0].codeOnly) << c.code;
  }
  const std::vector<std::string> found = findLanguages("Azərbaycanca", "en");
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front(), "az");
}

}  // namespace
}  // namespace tongwell
