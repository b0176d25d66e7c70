// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// Checks the rules that the commands have in common, using a few of them as samples: one JSON
// value per answer, plain lines with --text, sorted sets, operands after a double dash, and help
// and version. Answers go to standard output with status 0, absent ones included. Errors of use
// leave standard output empty and end with status 2 and one line on standard error.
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

// An absent answer prints no line at all, not even an empty one. With one line per element,
// counting newlines counts the supported languages.
TEST(ToolConventionsTest, TextPrintsOneLinePerElementAndNothingForAbsent) {
  EXPECT_EQ(runTool({"--text", "exemplar", "ja"}).out, "あア児竃\n");
  EXPECT_EQ(runTool({"--text", "exemplar", "xx-Unknown"}).out, "");
  const auto languages = runTool({"--text", "supported-languages"});
  EXPECT_EQ(std::count(languages.out.begin(), languages.out.end(), '\n'), 438);
}

TEST(ToolConventionsTest, SetsAreSortedByCodePoint) {
  const auto languages = runTool({"supported-languages"}).out;
  EXPECT_EQ(languages.rfind("[\"ab\",\"ace\",", 0), 0u) << languages.substr(0, 40);
  // The closing bracket is part of the search, so this also fixes where the list ends.
  EXPECT_NE(languages.find("\"zh-Hant-TW\",\"zu\",\"zun\",\"zza\"]"), std::string::npos);
}

// Behind the double dash even known options are data: "--text" comes back as an operand and the
// output stays JSON. An option before it still works, as the row that prints ja and --pretty as
// lines shows. Operands from both sides form one list.
TEST(ToolConventionsTest, EverythingAfterADoubleDashIsAnOperand) {
  testing::expectToolAnswers({
      {{"exemplar", "ja", "--", "ru"}, R"(["あア児竃","Б"])"},
      {{"exemplar", "--", "ja", "ru"}, R"(["あア児竃","Б"])"},
      {{"normalize", "ja", "--", "--text"}, R"(["ja","--text"])"},
      {{"--text", "normalize", "--", "-5"}, "-5"},
      {{"normalize", "ja", "--text", "--", "--pretty"}, "ja\n--pretty"},
      {{"region-name", "--display-language", "fr", "--", "de"}, R"("Allemagne")"},
  });
  // After the dash "-x" is reported as one argument too many, not as an unknown option.
  const auto extra = runTool({"base-language", "--", "ja", "-x"});
  EXPECT_EQ(extra.status, 2);
  EXPECT_EQ(extra.err,
            "tongwell: unexpected argument '-x' for base-language (see tongwell help base-language)\n");
}

// Every error of use is one line on standard error in the tool's own words
// (lower case, as the rest of them), its control characters escaped so that
// what the user typed cannot drive the terminal or forge a line.
TEST(ToolConventionsTest, ErrorsOfUseGoToStandardErrorWithStatusTwo) {
  // The first row is a run without arguments. Others lack an operand or an option's value, or
  // combine options that exclude each other. --json goes with --version but is refused before a
  // command.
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
      {"language-name", "fr", "--display-language"},
      {"language-name", "fr", "--locale", "fr", "--display-language", "de"},
      {"--json", "exemplar", "ja"},
      {"\x1b[31mRED\x1b]0;title\a"},
      {"normalize\nforged: line"},
      {"language-name", "fr", "--context", "\x1b[2J\r"},
      {"region-languages", "IN", "--subdivision", "\x1b[2J"},
  };
  for (const auto& arguments : misuses) {
    const auto result = runTool(arguments);
    const std::string shown = ::testing::PrintToString(arguments);
    EXPECT_EQ(result.status, 2) << shown;
    EXPECT_EQ(result.out, "") << shown;
    // This has to stop the test: cutting off the prefix below throws if the text is shorter than
    // it.
    ASSERT_TRUE(result.err.starts_with("tongwell: ")) << shown << result.err;
    // A capitalized word; "LANG is required" names a positional.
    const std::string message = result.err.substr(std::string("tongwell: ").size());
    EXPECT_FALSE(message[0] >= 'A' && message[0] <= 'Z' && message[1] >= 'a' && message[1] <= 'z')
        << shown << result.err;
    EXPECT_TRUE(result.err.ends_with("\n")) << shown;
    // The final newline, checked just above, is left out of the range. The cast matters because
    // char may be signed, and the bytes of a non-ASCII letter would then be negative and count as
    // controls.
    const bool controls = std::any_of(result.err.begin(), result.err.end() - 1, [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    EXPECT_FALSE(controls) << shown << result.err;
  }
  // The typed newline appears as a backslash and an n, so the message stays on one line.
  EXPECT_EQ(runTool({"normalize\nforged: line"}).err,
            "tongwell: unknown command 'normalize\\nforged: line' (see tongwell --help)\n");
}

// Help for one command names its positional, LANG, and the general help names the commands.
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
  // Only the first line is compared, since library versions follow on the next ones.
  EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "tongwell 74.0");
}

}  // namespace
}  // namespace tongwell
