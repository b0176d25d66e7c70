// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"
#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// Checks the names the tool prints for languages and regions: their display language, context,
// length and error cases. ToolCase pairs the arguments with the exact standard output, JSON quotes
// and final newline included, and PrintsNames runs such rows through runTool. The later tables use
// expectToolAnswers, whose answers are written without that newline. Where no display language is
// given, or device capabilities matter, the environment of the run supplies them.
struct ToolCase {
  std::vector<std::string> arguments;
  std::string out;
};

TEST(NameTool, PrintsNames) {
  // --locale and --display-language lead to the same name, as the paired rows show. Context 4 is
  // the beginning of a sentence, so allemand becomes Allemand, and length 1 is the short form,
  // with US for United States. An unknown code such as QAA is printed as it was given.
  const ToolCase cases[] = {
      {{"language-name", "cmn-TW", "--display-language", "en"}, "\"Chinese (Mandarin - Taiwan)\"\n"},
      {{"language-name", "de", "--display-language", "fr"}, "\"allemand\"\n"},
      {{"language-name", "de", "--display-language", "fr", "--context", "4"}, "\"Allemand\"\n"},
      {{"language-name", "de", "--locale", "fr_FR", "--context", "4"}, "\"Allemand\"\n"},
      {{"language-name", "en-US", "--display-language", "en", "--length", "1"}, "\"English (US)\"\n"},
      {{"language-name", "en-US", "--locale", "en", "--length", "1"}, "\"English (US)\"\n"},
      {{"language-name", "QAA", "--display-language", "en"}, "\"QAA\"\n"},
      {{"region-name", "DE", "--display-language", "fr"}, "\"Allemagne\"\n"},
      {{"region-name", "HK", "--display-language", "en", "--short"}, "\"Hong Kong\"\n"},
      {{"region-name", "BV", "--locale", "bg", "--context", "4"}, "\"Остров Буве\"\n"},
      {{"region-name", "BV", "--locale", "bg"}, "\"остров Буве\"\n"},
      {{"--text", "region-name", "DE", "--display-language", "fr"}, "Allemagne\n"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after one has failed, and the arguments
  // in the message tell which row it was.
  for (const ToolCase& c : cases) {
    const auto result = runTool(c.arguments);
    EXPECT_EQ(result.status, 0) << ::testing::PrintToString(c.arguments) << ": " << result.err;
    EXPECT_EQ(result.out, c.out) << ::testing::PrintToString(c.arguments);
  }
}

TEST(NameTool, MarigoldDevicesReadTheirOwnOverrides) {
  testing::TemporaryDirectory host;
  // The capability comes from the host's file, so it applies without any preferences of the user.
  host.write("tongwell/preferences.json", R"({"DeviceCapabilities": ["marigold"]})");
  const std::map<std::string, std::string> environment{{"XDG_CONFIG_DIRS", host.path().string()}};
  // The same arguments without the capability give \"Chinese (Mandarin - Taiwan)\" in the table
  // above; only the override adds the bracketed part.
  const auto english = runTool({"language-name", "cmn-TW", "--display-language", "en"}, environment);
  EXPECT_EQ(english.out, "\"Chinese (Mandarin - Taiwan [China])\"\n") << english.err;
  // Overrides belong to a display language: the French name has its own wording, without the
  // brackets of the English one.
  const auto french = runTool({"language-name", "cmn-TW", "--display-language", "fr"}, environment);
  EXPECT_EQ(french.out, "\"Chinois (mandarin - Taïwan)\"\n") << french.err;
}

// An empty --display-language must not be taken for a language without names; it means the same as
// leaving the option out, and LANG decides.
TEST(NameTool, AnEmptyOrOmittedDisplayLanguageIsTheUsersLanguage) {
  const std::map<std::string, std::string> french{{"LANG", "fr_FR.UTF-8"}};
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"language-name", "de", "--display-language", ""},
        std::vector<std::string>{"language-name", "de"}}) {
    EXPECT_EQ(runTool(arguments, french).out, "\"allemand\"\n") << ::testing::PrintToString(arguments);
  }
  EXPECT_EQ(runTool({"region-name", "DE", "--display-language", ""}, french).out, "\"Allemagne\"\n");
  EXPECT_EQ(runTool({"region-name", "DE"}, french).out, "\"Allemagne\"\n");
}

TEST(NameTool, RefusesMisuse) {
  // Each row breaks one rule: no identifier, --locale together with --display-language, a word
  // that is no known context, a fraction, and an empty number.
  const std::vector<std::string> misuses[] = {
      {"language-name"},
      {"language-name", "de", "--locale", "fr", "--display-language", "fr"},
      {"language-name", "de", "--context", "four"},
      {"language-name", "de", "--length", "1.5"},
      {"region-name", "DE", "--locale", "fr", "--display-language", "fr"},
      {"region-name", "DE", "--context", ""},
  };
  for (const auto& arguments : misuses) {
    const auto result = runTool(arguments);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(arguments);
    EXPECT_EQ(result.out, "") << ::testing::PrintToString(arguments);
  }
}

// A number needs no named meaning to be accepted, as long as it fits a signed or unsigned 64-bit
// integer. Lengths without a name give the full form, and the unnamed context leaves the Bulgarian
// name in lower case.
TEST(NameTool, NamedContextsAndLengthsAndAnyIntegerTheLibraryTakes) {
  // Answers containing )\" need the delimiter j, since a plain raw string would end at the bracket
  // after US.
  testing::expectToolAnswers({
      {{"language-name", "fr", "--display-language", "fr", "--context", "list-or-menu"}, R"("Français")"},
      {{"language-name", "fr", "--display-language", "fr", "--context", "beginning-of-sentence"},
       R"("Français")"},
      {{"language-name", "fr", "--display-language", "fr", "--context", "middle-of-sentence"},
       R"("français")"},
      {{"language-name", "en-US", "--display-language", "en", "--length", "short"}, R"j("English (US)")j"},
      {{"language-name", "en-US", "--display-language", "en", "--length", "full"},
       R"j("English (United States)")j"},
      {{"language-name", "en-US", "--display-language", "en", "--length", "18446744073709551615"},
       R"j("English (United States)")j"},
      {{"language-name", "en-US", "--display-language", "en", "--length", "-9223372036854775808"},
       R"j("English (United States)")j"},
      {{"region-name", "BV", "--locale", "bg", "--context", "beginning-of-sentence"}, R"("Остров Буве")"},
      {{"region-name", "BV", "--locale", "bg", "--context", "18446744073709551615"}, R"("остров Буве")"},
  });
  // The first two are one above 2^64 - 1 and one below -2^63, the ends of the range accepted
  // above. Hexadecimal and words that merely start like a named length are refused too.
  for (const char* number : {"18446744073709551616", "-9223372036854775809", "0x10", "short-ish"}) {
    EXPECT_EQ(runTool({"language-name", "de", "--length", number}).status, 2) << number;
  }
}

// One identifier gives a single JSON string, several give an array in the order asked. An unknown
// one becomes null and keeps its place, so answers still line up with the arguments. With --text
// each name goes on its own line.
TEST(NameTool, SeveralIdentifiersGiveAList) {
  testing::expectToolAnswers({
      {{"language-name", "de", "fr", "--display-language", "en"}, R"(["German","French"])"},
      {{"region-name", "de", "CH", "--display-language", "fr"}, R"(["Allemagne","Suisse"])"},
      {{"exemplar", "ja", "xx-Unknown"}, R"(["あア児竃",null])"},
      {{"normalize", "zh-TW", "en_GB"}, R"(["zh-Hant-TW","en-GB"])"},
      {{"--text", "normalize", "zh-TW", "en_GB"}, "zh-Hant-TW\nen-GB"},
  });
}

}  // namespace
}  // namespace tongwell
