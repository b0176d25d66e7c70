// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Batch mode: one request a line in, one JSON value a line out, in order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runToolWithStreams;

// Feeds request lines to the tool's batch command and compares what it prints line by line, so
// that an answer is checked for its position as well as its text. Most tests hand over the whole
// input at once through runToolWithStreams and split the output here; one holds a ToolSession open
// to see answers arrive between requests. A bad request is expected to cost only its own line and
// leave the exit status at 0, while a refused flag on batch itself or a failing stream changes the
// status.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

TEST(BatchToolTest, AnswersTenThousandLinesInOrderAndGoesOnAfterAMalformedOne) {
  const std::vector<std::string> requests = {"normalize zh-TW", R"(["exemplar","ja"])",
                                             "region-name de --display-language fr"};
  const std::vector<std::string> answers = {R"("zh-Hant-TW")", R"("あア児竃")", R"("Allemagne")"};
  constexpr size_t kLines = 10000;
  constexpr size_t kMalformed = 5000;
  std::string input;
  for (size_t i = 0; i < kLines; ++i)
    input += (i == kMalformed ? "normalize \"zh-TW" : requests[i % 3]) + "\n";

  const auto result = runToolWithStreams({"batch"}, {.input = input});
  EXPECT_EQ(result.status, 0) << result.err;
  const auto out = lines(result.out);
  // Fatal on purpose, since the loop below indexes `out` up to kLines.
  ASSERT_EQ(out.size(), kLines);
  for (size_t i = 0; i < kLines; ++i) {
    if (i == kMalformed) {
      // The loop counts from 0 and the tool from 1, hence 5001 for index 5000.
      EXPECT_EQ(out[i], R"({"error":"a quote is not closed","line":5001})");
    } else if (out[i] != answers[i % 3]) {
      ADD_FAILURE() << "line " << i + 1 << ": " << out[i];
      // One lost or extra line would make nearly every later one differ, so only the first
      // mismatch is reported.
      break;
    }
  }
}

TEST(BatchToolTest, EachBadRequestGetsAnErrorObjectOnItsLine) {
  struct Row {
    std::string request;
    std::string answer;
  };
  // The "line" numbers are positions in this table, so a row added or removed in the middle means
  // renumbering the errors after it. Answers that contain )" in their text, as after --help, need
  // the R"j( delimiter, because a plain raw string would end there.
  const std::vector<Row> rows = {
      {"", R"({"error":"the request is empty","line":1})"},
      {"normalise zh-TW",
       R"j({"error":"unknown command 'normalise'; did you mean 'normalize'? (see tongwell --help)","line":2})j"},
      {R"(["exemplar", 3])", R"({"error":"every element of the request must be a string","line":3})"},
      {R"([not json)", R"({"error":"the request is not a JSON array","line":4})"},
      {"exemplar", R"j({"error":"LANG is required (see tongwell help exemplar)","line":5})j"},
      {"batch", R"({"error":"a batch cannot hold a batch","line":6})"},
      {"exemplar \xff", R"({"error":"the request is not valid UTF-8","line":7})"},
      {"region-languages IN --subdivision 'in-ka' --threshold minimum", R"(["kn","ur","te"])"},
      {R"(language-name fr --display-language "" --context 'beginning-of-sentence')", R"("Français")"},
      {R"(["language-name","fr","--display-language","de"])", R"("Französisch")"},
      {"normalize zh-TW\r", R"("zh-Hant-TW")"},
      {R"(base-language a\ b)", R"("a b")"},
      {"exemplar xx-Unknown", "null"},
      {R"({"a":1})", R"({"error":"the request is a JSON object, not an array of strings","line":14})"},
      {R"(  {"command": "normalize"})",
       R"({"error":"the request is a JSON object, not an array of strings","line":15})"},
      {R"(["normalize","zh-TW","--","--text"])", R"(["zh-Hant-TW","--text"])"},
  };
  std::string input;
  // Each row gets its own newline, so the empty first request still counts as a line and must be
  // answered.
  for (const Row& row : rows) input += row.request + "\n";
  const auto result = runToolWithStreams({"batch"}, {.input = input}, {{"LANG", "fr_FR.UTF-8"}});
  EXPECT_EQ(result.status, 0) << result.err;
  const auto out = lines(result.out);
  ASSERT_EQ(out.size(), rows.size()) << result.out;
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(out[i], rows[i].answer) << rows[i].request;
}

// An answer in batch mode is one JSON value on one line, which --text,
// --pretty and --exit-status cannot shape: a line that asks for them gets an
// error object that says so, and batch itself refuses them.
TEST(BatchToolTest, OutputFlagsAreRefusedRatherThanIgnored) {
  // The flag stands after the command, before it and inside a JSON array, so both request forms
  // and both positions are covered.
  const auto result = runToolWithStreams(
      {"batch"},
      {.input = "exemplar ja --text\n--pretty exemplar ja\n[\"exemplar\",\"xx\",\"--exit-status\"]\n"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(
      lines(result.out),
      (std::vector<std::string>{
          R"({"error":"--text does not apply in batch mode, whose answers are one JSON value a line","line":1})",
          R"({"error":"--pretty does not apply in batch mode, whose answers are one JSON value a line","line":2})",
          R"({"error":"--exit-status does not apply in batch mode, whose answers are one JSON value a line","line":3})"}));

  // Given to batch itself, the flag is a usage error: status 2 and nothing on standard output,
  // although a valid request is waiting on the input.
  for (const char* flag : {"--pretty", "--text"}) {
    const auto refused = runToolWithStreams({"batch", flag}, {.input = "exemplar ja\n"});
    EXPECT_EQ(refused.status, 2) << flag;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "tongwell: " + std::string(flag) +
                  " does not apply to batch, whose answers are one JSON value a line (see tongwell "
                  "help batch)\n");
  }
}

TEST(BatchToolTest, AnswersEachLineBeforeTheNextArrives) {
  testing::ToolSession session({"batch"});
  // The next request is written only after this answer has come, so a tool that read all its input
  // first, or held its output back, would run into the ten-second limit.
  EXPECT_EQ(session.ask("normalize zh-TW", 10000), R"("zh-Hant-TW")");
  // Searching backwards from position 0 tests for a prefix. The empty fallback turns a missing
  // answer into a failed comparison instead of an exception.
  EXPECT_EQ(session.ask("normalise zh-TW", 10000).value_or("").rfind(R"({"error":)", 0), 0u);
  EXPECT_EQ(session.ask(R"(["exemplar","ja"])", 10000), R"("あア児竃")");
  EXPECT_EQ(session.finish(), 0);
}

TEST(BatchToolTest, FailsOnlyWhenInputOrOutputFails) {
  // A directory can be opened for reading but not read, so the failure arises inside the tool and
  // not while it is being started.
  const auto unreadable = runToolWithStreams({"batch"}, {.inputPath = "/"});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_NE(unreadable.err.find("read error"), std::string::npos) << unreadable.err;

  // Opening /dev/full succeeds and writing to it reports a full disk, which the tool must turn
  // into status 1.
  const auto unwritable =
      runToolWithStreams({"batch"}, {.input = "normalize zh-TW\n", .outputPath = "/dev/full"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("write error"), std::string::npos) << unwritable.err;

  // Default streams give /dev/null as input: no requests, no answers, and still a success.
  const auto empty = runToolWithStreams({"batch"}, {});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
}

}  // namespace
}  // namespace tongwell
