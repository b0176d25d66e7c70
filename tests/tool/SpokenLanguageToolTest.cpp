// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The spoken-language and localized-string commands of the tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"
#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;
using testing::TemporaryDirectory;

// Runs the commands that map languages to spoken varieties and look up localized strings,
// comparing status and output. Simple answers come from a table, the long list of available
// varieties is split into lines and checked for its properties, and the string lookup runs against
// a strings bundle with a temporary configuration directory. That directory object has to outlive
// the runs that read from it.
struct ToolCase {
  std::vector<std::string> arguments;
  std::string out;
};

// One language may give several varieties, as zh does, and zh-Hant then adds cmn-TW behind them.
// With no languages the answer is an empty list, even when region languages are asked for.
TEST(SpokenLanguageTool, SpokenLanguages) {
  const std::vector<ToolCase> cases = {
      {{"spoken-languages", "zh-Hant-TW"}, "[\"cmn-TW\"]\n"},
      {{"spoken-languages", "en-US"}, "[\"en\"]\n"},
      {{"spoken-languages", "zh", "zh-Hant"}, "[\"cmn-CN\",\"yue\",\"wuu\",\"cmn-TW\"]\n"},
      {{"spoken-languages"}, "[]\n"},
      {{"spoken-languages", "--include-region-languages"}, "[]\n"},
      {{"spoken-languages", "de", "--include-region-languages"}, "[\"de\"]\n"},
  };
  for (const auto& [arguments, out] : cases) {
    const auto result = runTool(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, out) << ::testing::PrintToString(arguments);
  }
}

TEST(SpokenLanguageTool, AvailableSpokenLanguagesAreSortedAndIncludeTheTableVarieties) {
  const auto result = runTool({"--text", "available-spoken-languages"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> lines;
  // Each pass takes the text up to the next newline and goes on just after it, so "de\nen\n" gives
  // two lines and no empty third.
  for (size_t start = 0, end; start < result.out.size(); start = end + 1) {
    end = result.out.find('\n', start);
    lines.push_back(result.out.substr(start, end - start));
  }
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
  // In a sorted list equal entries are neighbours, so finding no equal pair proves there are no
  // duplicates.
  EXPECT_TRUE(std::adjacent_find(lines.begin(), lines.end()) == lines.end());
  for (const char* language : {"cmn-CN", "cmn-TW", "yue", "pt-BR", "pt-PT", "en", "de"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), language), lines.end()) << language;
  }
}

TEST(SpokenLanguageTool, LocalizedStringReadsTheGlobalLanguageList) {
  TemporaryDirectory config;
  config.write("tongwell/preferences.json", R"({"FerrowLanguages": ["fr-FR", "en-US"]})");
  // The bundle is looked up in the build tree, whose path the build passes in as a macro.
  const std::string bundle = std::string(TONGWELL_TEST_BINARY_DIR) + "/strings-bundle";
  // The list in the preferences file and LANG disagree on purpose: fr-FR comes first in the file,
  // so a French answer shows that the file was used.
  const std::map<std::string, std::string> environment = {{"XDG_CONFIG_HOME", config.path().string()},
                                                          {"LANG", "en_US.UTF-8"}};
  auto result = runTool({"localized-string", "--bundle", bundle, "greeting"}, environment);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "\"Bonjour\"\n");

  // Without a global list the backstop language chooses.
  result = runTool({"localized-string", "--bundle", bundle, "greeting"}, {{"LANG", "fr_FR.UTF-8"}});
  EXPECT_EQ(result.out, "\"Hello\"\n");

  // A key the bundle does not have is an absent answer: null with status 0.
  result = runTool({"localized-string", "--bundle", bundle, "farewell"}, environment);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "null\n");

  // Leaving out --bundle is an error of use, unlike a missing key.
  result = runTool({"localized-string", "greeting"});
  EXPECT_EQ(result.status, 2);
}

}  // namespace
}  // namespace tongwell
