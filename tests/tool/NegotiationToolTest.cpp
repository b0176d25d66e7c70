// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::expectToolAnswers;
using testing::runTool;

// Runs the tool's language-matching commands and compares what they print. Each table row holds
// the arguments, the expected JSON and, where the answer hangs on the user's settings, the
// environment to run under. Rows that should succeed go through expectToolAnswers, while misuse
// goes through runTool so that the status and the empty output can be checked directly.
TEST(NegotiationToolTest, ParseAcceptLanguage) {
  expectToolAnswers({
      {{"parse-accept-language", "fr-CH, fr;q=0.9, en_us;q=0.8"},
       R"([{"range":"fr-CH","weight":1.0},{"range":"fr","weight":0.9},{"range":"en-US","weight":0.8}])"},
      {{"parse-accept-language", "en;q=0, x!"}, "[]"},
  });
}

// The preference index counts positions after sorting by weight, not as typed: in "de;q=0.5,
// fr;q=0.9" fr moves to the front and is reported as 0. A better-placed preference wins over a
// closer match, so fr-CH takes the available fr as a "region" match although plain fr would be
// exact. The default serves only when nothing reaches --minimum; de at weight 0.1 still beats the
// default fr.
TEST(NegotiationToolTest, Negotiate) {
  expectToolAnswers({
      {{"negotiate", "--available", "en,fr,de-DE", "--accept-language", "fr-CH, fr;q=0.9, en;q=0.8"},
       R"({"language":"fr","preference":"fr-CH","preferenceIndex":0,"kind":"region"})"},
      {{"negotiate", "--available", "no,da", "--preferred", "nb-NO", "--minimum", "region", "--default",
        "en"},
       R"({"language":"en","preference":null,"preferenceIndex":null,"kind":"default"})"},
      // --preferred reads weights as --accept-language does.
      {{"negotiate", "--available", "de,fr", "--preferred", "de;q=0.5, fr;q=0.9"},
       R"({"language":"fr","preference":"fr","preferenceIndex":0,"kind":"exact"})"},
      {{"negotiate", "--available", "de,fr", "--preferred", "de;q=0.1", "--default", "fr"},
       R"({"language":"de","preference":"de","preferenceIndex":0,"kind":"exact"})"},
      // Without preferences, the user's.
      {{"negotiate", "--available", "en,fr"},
       R"({"language":"fr","preference":"fr-CA","preferenceIndex":0,"kind":"region"})",
       {{"LANG", "fr_CA.UTF-8"}}},
  });
  // The loop deduces its element type from the first vector, since the nested braces after it have
  // no type of their own. The three rows lack --available, give --minimum an unknown word, and
  // name two sources of preferences at once.
  for (const std::vector<std::string>& misuse :
       {std::vector<std::string>{"negotiate", "--preferred", "en"},
        {"negotiate", "--available", "en", "--minimum", "close"},
        {"negotiate", "--available", "en", "--preferred", "en", "--accept-language", "en"}}) {
    const testing::ToolResult result = runTool(misuse);
    EXPECT_EQ(result.status, 2) << misuse.back();
    EXPECT_TRUE(result.out.empty()) << misuse.back();
  }
}

// LANGUAGE outranks LANG: pt_BR:pt is split at the colon and fr_FR adds nothing to the list. An
// identifier with a dangling separator, "en-", has an empty chain and is still an answer.
TEST(NegotiationToolTest, FallbackChainAndUserLanguages) {
  expectToolAnswers({
      {{"fallback-chain", "zh-HK"}, R"(["zh-HK","zh-Hant"])"},
      {{"fallback-chain", "en-"}, "[]"},
      {{"user-languages"}, R"(["pt-BR","pt"])", {{"LANGUAGE", "pt_BR:pt"}, {"LANG", "fr_FR.UTF-8"}}},
      {{"user-languages"}, R"(["en-US"])"},
  });
}

// Choices come back ordered by displayed name, not as typed: de-AT was given first but follows nl,
// because Niederländisch sorts before Österreichisches Deutsch. A code without a name stands last
// with codeOnly set.
TEST(NegotiationToolTest, LanguageChoicesAndFindLanguage) {
  expectToolAnswers({
      {{"language-choices", "de-AT", "nl", "xx", "--display-language", "de"},
       R"([{"code":"nl","name":"Niederländisch","endonym":"Nederlands","codeOnly":false},)"
       R"({"code":"de-AT","name":"Österreichisches Deutsch","endonym":"Österreichisches Deutsch","codeOnly":false},)"
       R"({"code":"xx","name":"xx","endonym":"xx","codeOnly":true}])"},
      {{"find-language", "deu", "--display-language", "en"}, R"(["de","de-DE","de-AT"])"},
      {{"find-language", " "}, "[]"},
      // A deprecated code and its name find the current code; a language
      // with a region by the name the library gives it, here in the
      // language itself.
      {{"find-language", "tl", "--display-language", "en"}, R"(["fil","tlh","tli"])"},
      {{"find-language", "tagalog", "--display-language", "en"}, R"(["fil"])"},
      {{"find-language", "English (Canada)"}, R"(["en-CA"])"},
      {{"find-language", "Deutsch (Österreich)"}, R"(["de-AT"])"},
      {{"find-language", "Portuguese (Brazil)", "--display-language", "de"}, R"(["pt-BR"])"},
  });
}

}  // namespace
}  // namespace tongwell
