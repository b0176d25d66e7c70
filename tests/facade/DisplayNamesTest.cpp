// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language names at each length, as a program linked with libtongwell.so asks for them.
#include <gtest/gtest.h>
#include <tongwell/DisplayNames.h>

#include <string>
#include <vector>

namespace tongwell {
namespace {

TEST(LanguageDisplayName, FollowsTheLengthAndTheContext) {
  struct Case {
    const char* language;
    const char* displayLanguage;
    DisplayNameContext context;
    DisplayNameLength length;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"en-US", "en", DisplayNameContextListOrMenu, DisplayNameLengthFull, "English (United States)"},
      {"en-US", "en", DisplayNameContextListOrMenu, DisplayNameLengthShort, "English (US)"},
      {"fr", "de", DisplayNameContextMiddleOfSentence, DisplayNameLengthFull, "Französisch"},
      {"en", "fr", DisplayNameContextMiddleOfSentence, DisplayNameLengthFull, "anglais"},
      {"en", "fr", DisplayNameContextBeginningOfSentence, DisplayNameLengthFull, "Anglais"},
      // Nothing names these, so they come back as passed, not normalized.
      {"qqq", "en", DisplayNameContextListOrMenu, DisplayNameLengthShort, "qqq"},
      {"not_a_LANGUAGE!", "en", DisplayNameContextListOrMenu, DisplayNameLengthFull, "not_a_LANGUAGE!"},
      {"", "en", DisplayNameContextListOrMenu, DisplayNameLengthFull, ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(languageDisplayName(test.language, test.displayLanguage, test.context, test.length),
              test.expected)
        << test.language << " in " << test.displayLanguage << ", context " << test.context << ", length "
        << test.length;
  }
}

}  // namespace
}  // namespace tongwell
