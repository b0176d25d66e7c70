// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The region commands of the tool: arguments, named and numeric thresholds
// and filters, and the JSON they print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// Runs the region commands with codes, thresholds and filters and compares the printed JSON or
// text. Fixed answers sit in tables, either of ToolCase rows run here or of rows handed to
// expectToolAnswers, whose expected text leaves out the final newline that runTool keeps. Long
// lists are checked by their beginning and a few members. Unusable arguments must end with status
// 2 and leave standard output empty.
struct ToolCase {
  std::vector<std::string> arguments;
  std::string out;
};

// Null and the empty list mean different things. The unknown region QQ gives null without a filter
// or with the numeric filter 9, but an empty list with the named filter "system"; BE at "popular"
// is known and merely has no language that qualifies. The same region widens with the threshold:
// KA lists three languages at "minimum" and eight at 7. An empty --subdivision gives the list of
// the whole region.
TEST(RegionToolTest, Answers) {
  const std::vector<ToolCase> cases = {
      {{"region-languages", "IN", "--subdivision", "KA", "--threshold", "minimum"},
       "[\"kn\",\"ur\",\"te\"]\n"},
      {{"region-languages", "be", "--threshold", "minimum"}, "[\"nl\",\"fr\",\"de\"]\n"},
      {{"region-languages", "BE", "--threshold", "popular"}, "[]\n"},
      {{"region-languages", "IN", "--subdivision", "KA", "--threshold", "7"},
       "[\"kn\",\"ur\",\"te\",\"hi\",\"hi-Latn\",\"mr\",\"ta\",\"tcy\"]\n"},
      {{"region-languages", "IN", "--subdivision", "", "--threshold", "1"},
       "[\"hi\",\"hi-Latn\",\"bn\",\"te\",\"mr\",\"ta\",\"ur\",\"gu\",\"kn\",\"ml\",\"or\",\"pa\",\"en\"]\n"},
      {{"region-languages", "IN", "--subdivision", "JK", "--threshold", "popular", "--filter", "keyboard"},
       "[\"ur\",\"ks-Deva\"]\n"},
      {{"region-languages", "QQ", "--threshold", "minimum"}, "null\n"},
      {{"region-languages", "QQ", "--threshold", "minimum", "--filter", "system"}, "[]\n"},
      {{"region-languages", "QQ", "--threshold", "minimum", "--filter", "9"}, "null\n"},
      {{"regions-for-language", "qqq"}, "[]\n"},
      {{"exemplar-region", "en"}, "null\n"},
      {{"exemplar-region", "en_GB"}, "\"GB\"\n"},
      {{"exemplar-region", "fr"}, "\"FR\"\n"},
      {{"containing-continent", "US"}, "\"019\"\n"},
      {{"containing-continent", "QQ"}, "null\n"},
      {{"containing-region", "US"}, "\"021\"\n"},
      {{"containing-region", "001"}, "null\n"},
      {{"top-level-domains", "--locale", "zh_CN", "--punycode"}, "[\"cn\",\"xn--fiqs8s\",\"xn--fiqz9s\"]\n"},
      {{"top-level-domains", "--locale", "zh_CN"}, "[\"cn\",\"中国\",\"中國\"]\n"},
      {{"top-level-domains", "--locale", "en"}, "null\n"},
      {{"--text", "top-level-domains", "--locale", "en_GB"}, "gb\nuk\n"},
  };
  for (const ToolCase& row : cases) {
    std::string command;
    for (const std::string& argument : row.arguments) command += argument + " ";
    // The trace adds the full command to whichever check fails below, since many rows share the
    // same first word.
    SCOPED_TRACE(command);
    const auto result = runTool(row.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, row.out);
  }
}

// The opening entries pin the order, and the searches pin single members.
TEST(RegionToolTest, Lists) {
  const auto keyboards = runTool({"keyboard-languages"});
  EXPECT_EQ(keyboards.status, 0);
  EXPECT_TRUE(keyboards.out.starts_with("[\"ain\",\"ak\",\"am\","));
  // Keyboard languages keep an underscore before the script, unlike the hyphenated codes of the
  // other lists.
  EXPECT_NE(keyboards.out.find("\"ff_Adlm\""), std::string::npos);

  const auto regions = runTool({"supported-regions"});
  EXPECT_EQ(regions.status, 0);
  EXPECT_TRUE(regions.out.starts_with("[\"AD\",\"AE\","));
  EXPECT_NE(regions.out.find("\"US\""), std::string::npos);
  // The closing and opening quotes belong to the search, so only a whole code counts as found.
  // These two regions must be absent.
  EXPECT_EQ(regions.out.find("\"SY\""), std::string::npos);
  EXPECT_EQ(regions.out.find("\"KP\""), std::string::npos);

  const auto continents = runTool({"--text", "continents"});
  EXPECT_EQ(continents.status, 0);
  EXPECT_NE(continents.out.find("150\n"), std::string::npos);
}

// A number has to be readable to its end, which rules out "1x", and an empty threshold is refused
// instead of being taken for the default.
TEST(RegionToolTest, ErrorsOfUse) {
  const std::vector<std::vector<std::string>> cases = {
      {"region-languages"},
      {"region-languages", "IN", "--threshold", "strict"},
      {"region-languages", "IN", "--filter", "1x"},
      {"top-level-domains"},
      {"containing-region"},
      {"regions-for-language", "de", "--threshold", ""},
  };
  for (const auto& arguments : cases) {
    // A command without arguments has the same first and last word, so the last is added only when
    // there is more than one.
    SCOPED_TRACE(arguments.front() + " " + (arguments.size() > 1 ? arguments.back() : ""));
    const auto result = runTool(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
  }
}

// Codes typed in lower case are answered in upper case, as "ca" becomes fr-CA.
TEST(RegionToolTest, RegionArgumentsAreReadInAnyLetterCase) {
  testing::expectToolAnswers({
      {{"region-name", "us", "--display-language", "en"}, R"("United States")"},
      {{"containing-continent", "us"}, R"("019")"},
      {{"containing-region", "us"}, R"("021")"},
      {{"replace-region", "fr-FR", "ca"}, R"("fr-CA")"},
      {{"region-languages", "be", "--threshold", "minimum"}, R"(["nl","fr","de"])"},
  });
  // The two runs are compared with each other, so the list itself is not fixed here.
  EXPECT_EQ(runTool({"subdivisions", "in"}).out, runTool({"subdivisions", "IN"}).out);
}

TEST(RegionToolTest, SubdivisionsAreTakenAsCodeOrIsoFormAndListed) {
  const std::string karnataka = R"(["kn","ur","te"])";
  // The code may stand alone or behind its region, in either letter case, and with spaces around
  // it.
  for (const char* code : {"KA", "ka", "IN-KA", "in-ka", " IN-ka "}) {
    const auto result = runTool({"region-languages", "in", "--subdivision", code, "--threshold", "minimum"});
    EXPECT_EQ(result.status, 0) << code << ": " << result.err;
    EXPECT_EQ(result.out, karnataka + "\n") << code;
  }
  // A subdivision is looked up within the region given: KA exists in IN but is unknown in BE, and
  // US-KA is refused for IN because its prefix names another region.
  for (const std::vector<std::string>& unknown :
       {std::vector<std::string>{"region-languages", "IN", "--subdivision", "XX"},
        {"region-languages", "IN", "--subdivision", "US-KA"},
        {"region-languages", "BE", "--subdivision", "KA"}}) {
    const auto result = runTool(unknown);
    EXPECT_EQ(result.status, 2) << unknown.back();
    EXPECT_EQ(result.out, "");
    // The message quotes the code as typed and then the region. This relies on the rows keeping
    // the region second and the subdivision last.
    EXPECT_TRUE(
        result.err.starts_with("tongwell: unknown subdivision '" + unknown.back() + "' of " + unknown[1]))
        << result.err;
  }

  const auto subdivisions = runTool({"subdivisions", "IN"});
  EXPECT_EQ(subdivisions.status, 0);
  EXPECT_TRUE(subdivisions.out.starts_with(R"(["AN","AP","AR",)")) << subdivisions.out;
  EXPECT_NE(subdivisions.out.find(R"("KA")"), std::string::npos);
  // A region without listed subdivisions gives an empty list, not null.
  EXPECT_EQ(runTool({"subdivisions", "US"}).out, "[]\n");
  // ICU 72 has no subdivision names.
  EXPECT_TRUE(runTool({"subdivisions", "IN", "--names"}).out.starts_with(R"([{"code":"AN","name":null},)"));
}

// With --names each code becomes an object holding code and name, while the absent and empty
// answers stay null and []. Where no display language is given, the user's settings decide:
// LANGUAGE=de:fr yields German names, from its first entry and ahead of LANG.
TEST(RegionToolTest, NamesBesideCodes) {
  testing::expectToolAnswers({
      // Names in a list are capitalized as list items, unless --context says otherwise.
      {{"region-languages", "BE", "--threshold", "minimum", "--names", "--display-language", "fr"},
       R"([{"code":"nl","name":"Néerlandais"},{"code":"fr","name":"Français"},{"code":"de","name":"Allemand"}])"},
      {{"region-languages", "BE", "--threshold", "minimum", "--names", "--display-language", "fr",
        "--context", "middle-of-sentence"},
       R"([{"code":"nl","name":"néerlandais"},{"code":"fr","name":"français"},{"code":"de","name":"allemand"}])"},
      {{"region-languages", "BE", "--threshold", "minimum", "--names"},
       R"([{"code":"nl","name":"Niederländisch"},{"code":"fr","name":"Französisch"},{"code":"de","name":"Deutsch"}])",
       {{"LANGUAGE", "de:fr"}, {"LANG", "fr_FR.UTF-8"}}},
      {{"region-languages", "QQ", "--names"}, "null"},
      {{"regions-for-language", "qqq", "--names"}, "[]"},
      {{"regions-for-language", "de", "--threshold", "popular", "--names", "--display-language", "en"},
       R"([{"code":"LI","name":"Liechtenstein"},{"code":"AT","name":"Austria"},{"code":"DE","name":"Germany"},)"
       R"({"code":"CH","name":"Switzerland"},{"code":"NL","name":"Netherlands"},{"code":"LU","name":"Luxembourg"}])"},
  });
  const auto continents = runTool({"continents", "--names", "--display-language", "en"});
  // Searched for rather than matched at the start, so the order of the continents is left open.
  EXPECT_NE(continents.out.find(R"({"code":"150","name":"Europe"})"), std::string::npos) << continents.out;
  const auto languages = runTool({"supported-languages", "--names", "--display-language", "en"});
  // Only the first 80 bytes are shown on failure, as the whole list would bury the difference.
  EXPECT_TRUE(languages.out.starts_with(R"([{"code":"ab","name":"Abkhazian"},)"))
      << languages.out.substr(0, 80);
  const auto french = runTool({"supported-languages", "--names", "--display-language", "fr"});
  EXPECT_TRUE(french.out.starts_with(R"([{"code":"ab","name":"Abkhaze"},{"code":"ace","name":"Aceh"},)"))
      << french.out.substr(0, 80);
  // The same first entry as above, now in lower case: the context changes the capitals, not the
  // order.
  const auto running = runTool(
      {"supported-languages", "--names", "--display-language", "fr", "--context", "middle-of-sentence"});
  EXPECT_TRUE(running.out.starts_with(R"([{"code":"ab","name":"abkhaze"},)")) << running.out.substr(0, 80);
}

}  // namespace
}  // namespace tongwell
