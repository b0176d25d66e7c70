// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The presentation commands of the tool, run as a user would run them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// Runs the commands for numbering systems, day-period position and language abbreviations, and
// compares status and output with a table of cases. Good calls must print exactly the expected
// text, newline included, with status 0. Calls that lack an argument must print nothing on
// standard output, say something on standard error and end with status 2.
struct ToolCase {
  std::vector<std::string> arguments;
  std::string out;
};

// With --minimize-variants a region is dropped where its language occurs once: fr-FR becomes FR,
// while the two English entries keep US and GB to stay apart. A "native" keyword in the locale is
// answered as written, not resolved to a concrete system. No languages at all give an empty list.
TEST(PresentationTool, AnswersFromRealData) {
  const std::vector<ToolCase> cases = {
      {{"numbering-system", "--locale", "ar_EG"}, "\"arab\"\n"},
      {{"numbering-system", "--locale", "en_US@numbers=native"}, "\"native\"\n"},
      {{"numbering-systems", "--locale", "ar_EG"}, "[\"arab\",\"latn\"]\n"},
      {{"numbering-systems", "--locale", "hi_IN"}, "[\"latn\",\"deva\"]\n"},
      {{"--text", "numbering-systems", "--locale", "hi_IN"}, "latn\ndeva\n"},
      {{"numbering-sample", "--locale", "ar_EG", "arab"}, "\"١٢٣٤٥٦٧٨٩٠\"\n"},
      {{"numbering-sample", "--locale", "hi_IN", "deva", "--short"}, "\"१२३\"\n"},
      {{"day-period-position", "--locale", "en_US"}, "2\n"},
      {{"day-period-position", "--locale", "ko_KR"}, "1\n"},
      {{"day-period-position", "--locale", "de_DE"}, "0\n"},
      {{"abbreviations", "en-US", "en-GB", "fr-FR"}, "[\"EN US\",\"EN GB\",\"FR FR\"]\n"},
      {{"abbreviations", "en-US", "en-GB", "fr-FR", "--minimize-variants"}, "[\"EN US\",\"EN GB\",\"FR\"]\n"},
      {{"abbreviations"}, "[]\n"},
  };
  for (const auto& [arguments, out] : cases) {
    const auto result = runTool(arguments);
    EXPECT_EQ(result.status, 0) << arguments.front() << ": " << result.err;
    EXPECT_EQ(result.out, out) << arguments.front();
  }
}

// numbering-sample needs both a locale and a system, so each is left out in turn.
TEST(PresentationTool, RefusesMissingArguments) {
  const std::vector<std::vector<std::string>> cases = {
      {"numbering-system"},         {"numbering-systems"},   {"numbering-sample", "--locale", "ar_EG"},
      {"numbering-sample", "arab"}, {"day-period-position"},
  };
  for (const auto& arguments : cases) {
    const auto result = runTool(arguments);
    EXPECT_EQ(result.status, 2) << arguments.front();
    // Standard output stays empty on misuse, so a script reading it never takes an error for an
    // answer.
    EXPECT_EQ(result.out, "") << arguments.front();
    EXPECT_NE(result.err, "") << arguments.front();
  }
}

}  // namespace
}  // namespace tongwell
