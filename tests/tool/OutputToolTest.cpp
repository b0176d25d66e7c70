// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// How answers are printed: --pretty, --exit-status, --text escaping, versions,
// and failed writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;
using testing::runToolWithStreams;

// Checks what becomes of an answer once a command has found it: its layout, its escaping, the exit
// status and the message when it cannot be written. runTool serves where the arguments alone
// decide the outcome, and runToolWithStreams where standard output or input must be replaced.
// Writing to /dev/full fails with "no space left" on Linux, which lets the failure be produced at
// will.
TEST(OutputToolTest, AFailedWriteIsReportedWithAFailureStatus) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"device-languages"},
                                                    {"--text", "supported-languages"},
                                                    {"help", "exemplar"}}) {
    const auto result = runToolWithStreams(arguments, {.outputPath = "/dev/full"});
    EXPECT_EQ(result.status, 1) << arguments.front();
    EXPECT_EQ(result.err, "tongwell: write error: No space left on device\n") << arguments.front();
  }
}

// A list is spread over indented lines, while a lone string looks the same with or without
// --pretty. Both options may stand before or after the command.
TEST(OutputToolTest, PrettyIndentsAndExitStatusMarksAbsentAnswers) {
  EXPECT_EQ(runTool({"--pretty", "exemplar", "ja", "ru"}).out, "[\n  \"あア児竃\",\n  \"Б\"\n]\n");
  EXPECT_EQ(runTool({"exemplar", "ja", "--pretty"}).out, "\"あア児竃\"\n");

  struct Row {
    std::vector<std::string> arguments;
    int status;
  };
  // Only a single absent answer turns the status into 1. Two operands make the answer a list, so
  // two unknown languages still end with 0.
  const std::vector<Row> rows = {
      {{"--exit-status", "exemplar", "xx-Unknown"}, 1},
      {{"exemplar", "xx-Unknown", "--exit-status"}, 1},
      {{"--exit-status", "--text", "exemplar", "xx-Unknown"}, 1},
      {{"exemplar", "xx-Unknown"}, 0},
      {{"--exit-status", "exemplar", "ja"}, 0},
      {{"--exit-status", "regions-for-language", "qqq"}, 0},  // an empty list is an answer
      {{"--exit-status", "exemplar", "xx-Unknown", "xx-Other"}, 0},
  };
  for (const Row& row : rows) {
    const auto result = runTool(row.arguments);
    // The leading colons are needed: inside this namespace plain testing means tongwell::testing,
    // not GoogleTest's.
    EXPECT_EQ(result.status, row.status) << ::testing::PrintToString(row.arguments);
  }
}

TEST(OutputToolTest, TextEscapesControlCharacters) {
  // base-language echoes an identifier it cannot read.
  const auto result = runTool({"--text", "base-language", "a\nb\tc\x1b\\d\xc2\x85"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "a\\nb\\tc\\u001B\\\\d\\u0085\n");
}

TEST(OutputToolTest, JsonEscapesDelAndTheC1Controls) {
  // base-language echoes an identifier it cannot read; CSI (U+009B) and DEL
  // would otherwise reach a terminal raw, as ESC does not.
  const std::string value =
      "a\x7f"
      "b\xc2\x9b"
      "c\x1b"
      "d\xc2\xa0";
  // The value is written in pieces because \x takes in each hex digit that follows, so "\x7fb"
  // would be a single escape. U+00A0 is the first code point after the C1 range and passes through
  // unescaped.
  EXPECT_EQ(runTool({"base-language", value}).out, "\"a\\u007fb\\u009bc\\u001bd\xc2\xa0\"\n");
  // The batch request spells the control as a JSON escape, so it is decoded on reading and has to
  // be escaped again on printing.
  EXPECT_EQ(runToolWithStreams({"batch"}, {.input = "[\"base-language\",\"\\u009b\"]\n"}).out,
            "\"\\u009b\"\n");
}

// The tool's own version is compared in full, but for ICU and CLDR just the major number, so a
// minor update of either does not fail the test.
TEST(OutputToolTest, VersionNamesTheIcuAndCldrVersions) {
  for (const char* flag : {"--version", "-V"}) {
    const auto version = runTool({flag});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tongwell 74.0\nICU 72.")) << version.out;
    EXPECT_NE(version.out.find("\nCLDR 42."), std::string::npos) << version.out;
  }
  const auto json = nlohmann::json::parse(runTool({"--version", "--json"}).out);
  EXPECT_EQ(json["tongwell"], "74.0");
  EXPECT_TRUE(json["icu"].get<std::string>().starts_with("72."));
  EXPECT_TRUE(json["cldr"].get<std::string>().starts_with("42."));
}

}  // namespace
}  // namespace tongwell
