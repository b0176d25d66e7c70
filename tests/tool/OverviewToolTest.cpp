// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TemporaryDirectory.h"
#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// Runs the overview command and looks for telling lines in its report instead of comparing the
// whole text, so unrelated lines may change freely. The tests take languages and region from
// arguments, from the environment or from a preferences file, and share expectContains, which
// prints the full report when a line is missing. Where a test asserts the status first, it stops
// there on a failed run and shows the tool's error text.
void expectContains(const std::string& report, const std::string& line) {
  EXPECT_NE(report.find(line), std::string::npos) << "missing: " << line << "\nin:\n" << report;
}

// The first language given also names the others and the region, so the report speaks fr-CA here.
TEST(OverviewToolTest, ReportsOnTheGivenLanguagesAndRegion) {
  const auto result = runTool({"overview", "--languages", "fr-CA,en-US", "--region", "CA"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // report's first line.
  EXPECT_EQ(result.out.rfind("Tongwell 74.0 overview\n", 0), 0u);
  expectContains(result.out, "Your languages, named in fr-CA:\n");
  expectContains(result.out, "  fr-CA          français (Canada)  [À]\n");
  expectContains(result.out, "Minimized list: fr-CA, fr");
  expectContains(result.out, "Languages of CA (Canada):\n");
  expectContains(result.out, "    fr           français\n");
  expectContains(result.out, "Abbreviations: FR CA, EN US\n");
}

// With no options, the one LANG value supplies the naming language, the region and the device
// language.
TEST(OverviewToolTest, DefaultsToTheUsersSettings) {
  const auto result = runTool({"overview"}, {{"LANG", "de_AT.UTF-8"}});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "Your languages, named in de-AT:\n");
  expectContains(result.out, "Languages of AT (Österreich):\n");
  expectContains(result.out, "Device language: de-AT\n");
}

// The plain C locale switches LANGUAGE off and the report falls back to en-US; C.UTF-8 does not.
TEST(OverviewToolTest, LanguageIsHonouredUnderTheCUtf8Locale) {
  const auto result = runTool({"overview"}, {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "Your languages, named in de:\n");
  const auto plainC = runTool({"overview"}, {{"LANG", "C"}, {"LANGUAGE", "de"}});
  expectContains(plainC.out, "Your languages, named in en-US:\n");
}

TEST(OverviewToolTest, TheRegionIsReadInAnyLetterCase) {
  const auto result = runTool({"overview", "--languages", "fr-CH, de-CH", "--region", "ch"});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "  de-CH          allemand (Suisse)  [Ä]\n");
  expectContains(result.out, "Languages of CH (Suisse):\n");
}

// What the report shows comes from the user's arguments and settings: an
// escape sequence there is shown escaped, never sent to the terminal.
TEST(OverviewToolTest, ControlCharactersAreEscaped) {
  testing::TemporaryDirectory settings;
  settings.write("tongwell/preferences.json", R"({"FerrowLanguages": ["fr-CH", "de\u001b]0;title\u0007"]})");
  // One run for each way in: the language list, the region and the preferences file found through
  // XDG_CONFIG_HOME.
  const std::vector<std::pair<std::vector<std::string>, std::map<std::string, std::string>>> runs = {
      {{"overview", "--languages", "fr-CH,\x1b[31mde", "--region", "CH"}, {}},
      {{"overview", "--languages", "fr-CH", "--region", "c\x1b[2Jh"}, {}},
      {{"overview"}, {{"XDG_CONFIG_HOME", settings.path().string()}}},
  };
  for (const auto& [arguments, environment] : runs) {
    const auto result = runTool(arguments, environment);
    ASSERT_EQ(result.status, 0) << result.err;
    // ESC opens a terminal sequence and BEL closes the title sequence used above, so neither may
    // appear raw.
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find('\a'), std::string::npos) << result.out;
  }
  // The sequence must still be visible in its escaped form, which shows that it was not simply
  // dropped.
  expectContains(runTool(runs.front().first).out, "With related languages: fr-CH, \\u001B[31mde\n");
}

// An unknown region is part of the report, not an error of use, so the status stays 0.
TEST(OverviewToolTest, AnUnknownRegionIsSaidSo) {
  const auto result = runTool({"overview", "--languages", "en", "--region", "QQ"});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "  all: (the region is unknown)\n");
}

}  // namespace
}  // namespace tongwell
