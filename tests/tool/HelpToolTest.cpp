// Help that teaches: help COMMAND, suggestions for slips, each command's
// options with their values and an example whose answer holds, and the
// manual page made from the same table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;
using testing::runToolWithStreams;

// The command names of the top-level help, from its "Subcommands:" section.
std::vector<std::string> listedCommands() {
  std::istringstream help(runTool({"--help"}).out);
  std::vector<std::string> commands;
  bool inCommands = false;
  for (std::string line; std::getline(help, line);) {
    if (line.ends_with("ommands:")) {
      inCommands = true;
    } else if (inCommands && line.starts_with("  ") && line[2] != ' ') {
      commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    } else if (inCommands && line.empty()) {
      break;
    }
  }
  return commands;
}

// Splits an example's command line as the shell would (the examples quote
// with double quotes only).
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> result;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) result.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) result.push_back(word);
  return result;
}

TEST(HelpToolTest, UnknownCommandsAndOptionsSuggestTheNearestName) {
  struct Row {
    std::vector<std::string> arguments;
    std::string err;
  };
  const std::vector<Row> rows = {
      {{"normalise", "zh-TW"},
       "tongwell: unknown command 'normalise'; did you mean 'normalize'? (see tongwell --help)\n"},
      {{"frobnicate"}, "tongwell: unknown command 'frobnicate' (see tongwell --help)\n"},
      {{"help", "regoin-name"},
       "tongwell: unknown command 'regoin-name'; did you mean 'region-name'? (see tongwell --help)\n"},
      {{"--prety", "exemplar", "ja"},
       "tongwell: unknown option '--prety'; did you mean '--pretty'? (see tongwell --help)\n"},
      {{"region-languages", "IN", "--treshold", "popular"},
       "tongwell: unknown option '--treshold' of region-languages; did you mean '--threshold'? (see tongwell "
       "help "
       "region-languages)\n"},
      {{}, "tongwell: a command is required (see tongwell --help)\n"},
  };
  for (const Row& row : rows) {
    const auto result = runTool(row.arguments);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(row.arguments);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, row.err);
  }
}

TEST(HelpToolTest, HelpCommandEqualsCommandHelp) {
  const auto help = runTool({"help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, runTool({"--help"}).out);
  for (const char* command : {"exemplar", "region-languages", "batch"}) {
    const auto viaHelp = runTool({"help", command});
    EXPECT_EQ(viaHelp.status, 0);
    EXPECT_EQ(viaHelp.out, runTool({command, "--help"}).out) << command;
    EXPECT_EQ(viaHelp.out, runTool({"--help", command}).out) << command;
  }
}

TEST(HelpToolTest, OptionsWithCodesListTheirNamedValues) {
  const auto languageName = runTool({"help", "language-name"}).out;
  for (const char* value : {"list-or-menu (3)", "beginning-of-sentence (4)", "middle-of-sentence (5)",
                            "full (0)", "short (1)", "narrow (2)"}) {
    EXPECT_NE(languageName.find(value), std::string::npos) << value;
  }
  const auto regionLanguages = runTool({"help", "region-languages"}).out;
  for (const char* value : {"popular (2)", "keyboard (2)", "IN-KA", "--names"}) {
    EXPECT_NE(regionLanguages.find(value), std::string::npos) << value;
  }
}

TEST(HelpToolTest, EveryCommandHasAnExampleWhoseAnswerHolds) {
  const auto commands = listedCommands();
  ASSERT_GT(commands.size(), 40u);
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const std::string help = runTool({"help", command}).out;
    const size_t example = help.find("Example:\n  $ ");
    ASSERT_NE(example, std::string::npos) << help;
    std::istringstream lines(help.substr(example + std::string("Example:\n  $ ").size()));
    std::string commandLine;
    std::getline(lines, commandLine);
    std::string expected;
    for (std::string line; std::getline(lines, line) && line.starts_with("  ");)
      expected += line.substr(2) + "\n";
    if (command == "localized-string") continue;  // it reads a bundle of the user's machine

    std::string input;
    if (commandLine.starts_with("printf '")) {
      const size_t close = commandLine.find("' | ");
      for (size_t i = 8; i < close; ++i) {
        if (commandLine.compare(i, 2, "\\n") == 0) {
          input += '\n';
          ++i;
        } else {
          input += commandLine[i];
        }
      }
      commandLine = commandLine.substr(close + 4);
    }
    auto arguments = words(commandLine);
    ASSERT_EQ(arguments.front(), "tongwell");
    arguments.erase(arguments.begin());
    const auto result = runToolWithStreams(arguments, {.input = input});
    EXPECT_EQ(result.status, 0) << result.err;
    if (expected.ends_with("…\n")) {
      const std::string shown = expected.substr(0, expected.size() - std::string("…\n").size());
      EXPECT_EQ(result.out.substr(0, shown.size()), shown);
    } else {
      EXPECT_EQ(result.out, expected);
    }
  }
}

TEST(HelpToolTest, TheManualPageIsTheOneTheToolWrites) {
  std::ifstream file(TONGWELL_SOURCE_DIR "/docs/tongwell.1", std::ios::binary);
  std::ostringstream committed;
  committed << file.rdbuf();
  const auto generated = runTool({"help", "--man"});
  EXPECT_EQ(generated.status, 0);
  EXPECT_EQ(committed.str(), generated.out)
      << "docs/tongwell.1 is out of date: build/tools/tongwell/tongwell help --man > docs/tongwell.1";
  for (const std::string& command : listedCommands()) {
    std::string heading = ".SS ";
    for (char c : command) heading += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(generated.out.find(heading + "\n"), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace tongwell
