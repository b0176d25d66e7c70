#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

TEST(ToolConventionsTest, AnswersOneJsonValue) {
  const auto exemplar = runTool({"exemplar", "ja"});
  EXPECT_EQ(exemplar.status, 0);
  EXPECT_EQ(exemplar.out, "\"あア児竃\"\n");

  const auto normalized = runTool({"normalize", "zh-TW"});
  EXPECT_EQ(normalized.out, "\"zh-Hant-TW\"\n");

  const auto absent = runTool({"exemplar", "xx-Unknown"});
  EXPECT_EQ(absent.status, 0);
  EXPECT_EQ(absent.out, "null\n");
}

TEST(ToolConventionsTest, TextPrintsOneLinePerElementAndNothingForAbsent) {
  EXPECT_EQ(runTool({"--text", "exemplar", "ja"}).out, "あア児竃\n");
  EXPECT_EQ(runTool({"--text", "exemplar", "xx-Unknown"}).out, "");
  const auto languages = runTool({"--text", "supported-languages"});
  EXPECT_EQ(std::count(languages.out.begin(), languages.out.end(), '\n'), 438);
}

TEST(ToolConventionsTest, SetsAreSortedByCodePoint) {
  const auto languages = runTool({"supported-languages"}).out;
  EXPECT_EQ(languages.rfind("[\"ab\",\"ace\",", 0), 0u) << languages.substr(0, 40);
  EXPECT_NE(languages.find("\"zh-Hant-TW\",\"zu\",\"zun\",\"zza\"]"), std::string::npos);
}

TEST(ToolConventionsTest, ErrorsOfUseGoToStandardErrorWithStatusTwo) {
  const std::vector<std::vector<std::string>> misuses = {
      {},
      {"no-such-command"},
      {"exemplar"},
      {"base-language", "ja", "extra"},
      {"exemplar", "--no-such-option", "ja"},
      {"exemplar", "\xff\xfe"},
      {"exemplar", "ja\xc3"},
      // Ill-formed UTF-8 that is not merely a bad byte: an overlong "/", a
      // surrogate, a code point past U+10FFFF.
      {"exemplar", "\xc0\xaf"},
      {"exemplar", "\xed\xa0\x80"},
      {"exemplar", "\xf4\x90\x80\x80"},
  };
  for (const auto& arguments : misuses) {
    const auto result = runTool(arguments);
    std::string shown;
    for (const auto& argument : arguments) shown += argument + " ";
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_NE(result.err, "") << shown;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << shown << result.err;
  }
}

TEST(ToolConventionsTest, HelpAndVersion) {
  const auto help = runTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("exemplar"), std::string::npos);
  EXPECT_NE(help.out.find("normalize"), std::string::npos);

  const auto commandHelp = runTool({"exemplar", "--help"});
  EXPECT_EQ(commandHelp.status, 0);
  EXPECT_NE(commandHelp.out.find("LANG"), std::string::npos);

  const auto version = runTool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "74.0");
}

}  // namespace
}  // namespace tongwell
