// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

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
    // Leaving off the first letters lets both "Commands:" and "Subcommands:" match.
    if (line.ends_with("ommands:")) {
      inCommands = true;
    } else if (inCommands && line.starts_with("  ") && line[2] != ' ') {
      // A name starts at column 2 and ends at the next space: in "  exemplar  ..." the space is
      // found at 10, which gives 8 characters. Lines indented deeper are continued descriptions
      // and are passed over by the condition above. With no space after the name, the huge count
      // makes substr take the rest of the line.
      commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    } else if (inCommands && line.empty()) {
      // The blank line ends the section, so indented lines of later sections are not taken for
      // commands.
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
  // `any` records that a word has begun even if it has no characters yet. It keeps an argument
  // written as \"\" while a run of several spaces adds nothing.
  bool quoted = false, any = false;
  for (char c : line) {
    // Quotes are dropped and only switch the meaning of a space, so \"de AT\" becomes the one word
    // de AT.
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
  // The last word has no space after it to push it.
  if (any) result.push_back(word);
  return result;
}

TEST(HelpToolTest, UnknownCommandsAndOptionsSuggestTheNearestName) {
  struct Row {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Messages are compared whole, with their final newline. The closing hint depends on where the
  // slip is: an unknown command or an option before the command points to tongwell --help, an
  // option after a command to that command's own help. A name with nothing close to it, such as
  // frobnicate, gets no suggestion.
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
      // In another letter case, and by the start of the name.
      {{"NORMALIZE", "zh-TW"},
       "tongwell: unknown command 'NORMALIZE'; did you mean 'normalize'? (see tongwell --help)\n"},
      {{"language-name", "fr", "--display", "de"},
       "tongwell: unknown option '--display' of language-name; did you mean '--display-language'? (see "
       "tongwell help language-name)\n"},
      {{"exemplar", "ja", "--exit"},
       "tongwell: unknown option '--exit' of exemplar; did you mean '--exit-status'? (see tongwell help "
       "exemplar)\n"},
      {{"--Pretty", "exemplar", "ja"},
       "tongwell: unknown option '--Pretty'; did you mean '--pretty'? (see tongwell --help)\n"},
      // A start that names several options suggests none of them.
      {{"matched-languages", "--p", "fr"},
       "tongwell: unknown option '--p' of matched-languages (see tongwell help matched-languages)\n"},
      // An unknown option is named before the required one it may stand for.
      {{"negotiate", "--availabel", "en,fr"},
       "tongwell: unknown option '--availabel' of negotiate; did you mean '--available'? (see tongwell help "
       "negotiate)\n"},
  };
  // Errors of use exit with 2 and leave standard output empty, so a script reading the answer gets
  // no part of the message.
  for (const Row& row : rows) {
    const auto result = runTool(row.arguments);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(row.arguments);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, row.err);
  }
}

TEST(HelpToolTest, AValueAnOptionDoesNotTakeIsNamedWithTheValuesItTakes) {
  struct Row {
    std::vector<std::string> arguments;
    std::string err;
  };
  // Named values are matched by exact case, yet the suggestion looks past it: Popular is refused
  // and popular proposed. Options that also take a code say "or an integer", while a bounded count
  // gives its range. The last rows cover arguments wrong in number rather than value: one too
  // many, one missing, and one given to a flag.
  const std::vector<Row> rows = {
      {{"language-name", "fr", "--context", "beginning"},
       "tongwell: invalid value 'beginning' for --context: list-or-menu, beginning-of-sentence or "
       "middle-of-sentence, or an integer; did you mean 'beginning-of-sentence'? (see tongwell help "
       "language-name)\n"},
      {{"region-languages", "IN", "--threshold", "Popular"},
       "tongwell: invalid value 'Popular' for --threshold: all, minimum or popular, or an integer; did you "
       "mean "
       "'popular'? (see tongwell help region-languages)\n"},
      {{"negotiate", "--available", "en", "--minimum", "regoin"},
       "tongwell: invalid value 'regoin' for --minimum: exact, region, script, related or default; did you "
       "mean 'region'? (see tongwell help negotiate)\n"},
      {{"carousel", "en", "--next", "1000001"},
       "tongwell: invalid value '1000001' for --next: an integer from 0 to 1000000 (see tongwell help "
       "carousel)\n"},
      {{"completion", "fish"},
       "tongwell: invalid value 'fish' for SHELL: bash or zsh (see tongwell help completion)\n"},
      {{"base-language", "ja", "extra"},
       "tongwell: unexpected argument 'extra' for base-language (see tongwell help base-language)\n"},
      {{"language-name", "fr", "--display-language"},
       "tongwell: --display-language needs a value (see tongwell help language-name)\n"},
      {{"carousel", "en", "--no-cycle=1"},
       "tongwell: --no-cycle takes no value (see tongwell help carousel)\n"},
  };
  for (const Row& row : rows) {
    const auto result = runTool(row.arguments);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(row.arguments);
    EXPECT_EQ(result.err, row.err);
  }
}

TEST(HelpToolTest, HelpExplainsItself) {
  const auto help = runTool({"help", "help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(help.out.find("Usage: tongwell help [COMMAND]\n"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--man"), std::string::npos) << help.out;
  // All three ways to ask for the help of help have to print the same page. More than one command
  // name is refused below.
  EXPECT_EQ(runTool({"help", "--help"}).out, help.out);
  EXPECT_EQ(runTool({"--help", "help"}).out, help.out);
  EXPECT_EQ(runTool({"help", "exemplar", "ja"}).status, 2);
}

// Help can be reached as help COMMAND, COMMAND --help and --help COMMAND. The outputs are compared
// with each other rather than with fixed text, so wording can change freely as long as the three
// agree.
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
  // popular and keyboard share the number 2 because they belong to different options, so a code
  // has meaning only together with its option.
  for (const char* value : {"popular (2)", "keyboard (2)", "IN-KA", "--names"}) {
    EXPECT_NE(regionLanguages.find(value), std::string::npos) << value;
  }
}

// Reads the example out of each command's help, runs it and compares the answer with the one
// printed there. The layout is part of the contract: the line \"Example:\", the command after \"
// $ \", then the answer indented by two spaces.
TEST(HelpToolTest, EveryCommandHasAnExampleWhoseAnswerHolds) {
  const auto commands = listedCommands();
  // Guards the loop: if the top-level help changed its layout and listedCommands found little or
  // nothing, the test would otherwise pass without checking much.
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
    // The answer ends at the first line without the indent. The indent is cut off and the newline
    // put back, so the text can be compared with the tool's raw output.
    for (std::string line; std::getline(lines, line) && line.starts_with("  ");)
      expected += line.substr(2) + "\n";
    // Skipping comes after the search above, so this command must still have an example even
    // though its answer is not checked.
    if (command == "localized-string") continue;  // it reads a bundle of the user's machine

    std::string input;
    // An example that pipes text in is taken apart here instead of being given to a shell. In
    // printf 'a\\nb\\n' | tongwell batch the text starts at 8, right after the opening quote, and
    // the closing quote is at 14. Cutting at 14 + 4 = 18 leaves the command from tongwell on.
    if (commandLine.starts_with("printf '")) {
      const size_t close = commandLine.find("' | ");
      for (size_t i = 8; i < close; ++i) {
        // The backslash and n are two characters in the help text and become one newline; the
        // extra step passes over the n.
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
    // The tool's own name is checked and removed because runToolWithStreams, like runTool, is
    // given only the arguments after it.
    arguments.erase(arguments.begin());
    // Examples without printf run with an empty input.
    const auto result = runToolWithStreams(arguments, {.input = input});
    EXPECT_EQ(result.status, 0) << result.err;
    // An answer ending in … is shortened in the help, so only the part before it is compared. The
    // character takes several bytes in UTF-8, so its length is measured, not assumed to be 1. If
    // the output is shorter than the part shown, substr returns what there is and the comparison
    // fails.
    if (expected.ends_with("…\n")) {
      const std::string shown = expected.substr(0, expected.size() - std::string("…\n").size());
      EXPECT_EQ(result.out.substr(0, shown.size()), shown);
    } else {
      EXPECT_EQ(result.out, expected);
    }
  }
}

// The help and the manual page describe values in words, not in the syntax
// of the argument parser ("TEXT:{a,b}", "UINT in [0 - 9]").
TEST(HelpToolTest, ValuesAreDescribedInWords) {
  // The manual goes in first, since pages.front() is used as the manual page further down.
  std::vector<std::string> pages = {runTool({"help", "--man"}).out};
  for (const std::string& command : listedCommands()) pages.push_back(runTool({"help", command}).out);
  for (const std::string& page : pages) {
    for (const char* leak : {"TEXT:", "UINT", ":{", " in ["})
      EXPECT_EQ(page.find(leak), std::string::npos) << leak << " in:\n" << page.substr(0, 200);
  }
  const std::string& man = pages.front();
  // In the manual's markup a hyphen is written \\- and \\fB, \\fI and \\fR switch to bold, italic
  // and back to roman; each backslash is doubled again for C++.
  for (const char* part :
       {"\\fB\\-V\\fR, \\fB\\-\\-version\\fR", "\\fB\\-\\-context\\fR \\fICONTEXT\\fR", ".SH ENVIRONMENT",
        ".SH FILES", ".SH SEE ALSO", "TONGWELL_RESOURCE_DIR", "TONGWELL_PLATFORM_BUNDLE", "XDG_CONFIG_DIRS",
        "preferences.json", "in brackets, a sample of its script"}) {
    EXPECT_NE(man.find(part), std::string::npos) << part;
  }
}

TEST(HelpToolTest, TheManualPageIsTheOneTheToolWrites) {
  // Binary mode keeps line endings as they are, since the comparison is byte for byte. If the file
  // can't be opened, the copy stays empty and the comparison below fails.
  std::ifstream file(TONGWELL_SOURCE_DIR "/docs/tongwell.1", std::ios::binary);
  std::ostringstream committed;
  committed << file.rdbuf();
  const auto generated = runTool({"help", "--man"});
  EXPECT_EQ(generated.status, 0);
  // A change to a command, option or description that reaches the manual also needs
  // docs/tongwell.1 written anew, with the command in this message.
  EXPECT_EQ(committed.str(), generated.out)
      << "docs/tongwell.1 is out of date: build/tools/tongwell/tongwell help --man > docs/tongwell.1";
  // The names come from the top-level help, so a command listed there but left out of the manual
  // is caught.
  for (const std::string& command : listedCommands()) {
    std::string heading = ".SS ";
    // Hyphens are escaped as in the manual: region-name is searched as .SS region\\-name. The
    // newline added in the search makes the whole heading match, not just the start of a longer
    // name.
    for (char c : command) heading += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(generated.out.find(heading + "\n"), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace tongwell
