// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Shell completion made from the command table: bash completes commands,
// options and named values; the zsh script holds every command.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"
#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// The standard output of the shell command `command`.
std::string outputOf(const std::string& command) {
  // An empty string comes back both when the command prints nothing and when popen fails.
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    // The length is passed to append because fread puts no terminator after the bytes; the last
    // block is usually shorter than the buffer.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// What bash's completion offers for the words of `line` (the last one being
// completed), with the script loaded.
std::string bashCompletion(const std::string& script, const std::string& line) {
  // The directory object lives until the function returns, after bash has read both files from it.
  testing::TemporaryDirectory scratch;
  scratch.write("completion.bash", script);
  // `line` is pasted in as shell source, so bash itself splits it into COMP_WORDS, and quotes or
  // expansions in it would take effect. COMP_CWORD is the last index: "tongwell norm" gives 1. A
  // trailing space means a new word is being started, so an empty one is added: "tongwell
  // completion " completes index 2. The offers are sorted and joined with a space after each; the
  // count test before printf keeps an empty COMPREPLY from printing a blank line.
  const std::string program =
      "source " + (scratch.path() / "completion.bash").string() + "\nCOMP_WORDS=(" + line +
      ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
      "[[ \"" +
      line +
      "\" == *' ' ]] && { COMP_WORDS+=(''); COMP_CWORD=$((COMP_CWORD + 1)); }\n"
      "_tongwell\n((${#COMPREPLY[@]})) && printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '\n";
  scratch.write("run.bash", program);
  const std::string command = "bash " + (scratch.path() / "run.bash").string();
  return outputOf(command);
}

TEST(CompletionToolTest, BashCompletesCommandsOptionsAndNamedValues) {
  const auto script = runTool({"completion", "bash"});
  ASSERT_EQ(script.status, 0) << script.err;
  struct Row {
    std::string line;
    std::string offered;
  };
  // Offers are in sorted order, not that of the command table, and each ends in a space. Whether a
  // line ends in a space decides between completing its last word and listing what may follow it.
  const std::vector<Row> rows = {
      {"tongwell norm", "normalize "},
      {"tongwell subd", "subdivisions "},
      {"tongwell help region-n", "region-name "},
      {"tongwell region-languages IN --th", "--threshold "},
      {"tongwell region-languages IN --threshold ", "all minimum popular "},
      {"tongwell language-name fr --context b", "beginning-of-sentence "},
      {"tongwell --pre", "--pretty "},
      {"tongwell completion ", "bash zsh "},
      {"tongwell negotiate --available en --minimum ", "default exact region related script "},
      {"tongwell help lang", "language-choices language-name "},
      // help takes one command.
      {"tongwell help language-name ", ""},
      {"tongwell language-name fr --display-language ", ""},
  };
  // The script is generated once, but each row runs in a new bash, so no completion state carries
  // over between rows.
  for (const Row& row : rows) EXPECT_EQ(bashCompletion(script.out, row.line), row.offered) << row.line;
}

TEST(CompletionToolTest, BashCompletesDirectoriesWhereADirectoryIsAsked) {
  testing::TemporaryDirectory place;
  // Writing a file inside strings is what creates that directory. strings.txt shares the typed
  // start "str" and must not be offered, as --bundle takes a directory.
  place.write("strings/en.res", "");
  place.write("strings.txt", "");
  const auto script = runTool({"completion", "bash"});
  const std::string start = (place.path() / "str").string();
  EXPECT_EQ(bashCompletion(script.out, "tongwell localized-string --bundle " + start),
            (place.path() / "strings").string() + " ");
}

// What zsh's completion asks for on the words of `line` (the last one being
// completed): the script runs with _describe, compadd and _files replaced by
// functions that print what they are handed.
std::string zshCompletion(const std::string& script, const std::string& line) {
  testing::TemporaryDirectory scratch;
  scratch.write("_tongwell", script);
  const std::string program =
      "_describe() { local a; for a in \"${@:3}\"; do [[ $a == -- ]] || print -r -- \"$a: ${(P)a}\"; done }\n"
      "compadd() { print -r -- \"compadd $*\" }\n"
      "_files() { print -r -- \"files $*\" }\n"
      "source " +
      (scratch.path() / "_tongwell").string() +
      " > /dev/null\n"
      "words=(" +
      line + ")\n[[ \"" + line + "\" == *' ' ]] && words+=('')\nCURRENT=${#words}\n_tongwell\n";
  scratch.write("run.zsh", program);
  // -f keeps the user's own zsh startup files from changing the result.
  const std::string command = "zsh -f " + (scratch.path() / "run.zsh").string();
  return outputOf(command);
}

TEST(CompletionToolTest, ZshCompletesValuesDirectoriesAndDescribedOptions) {
  // GTEST_SKIP leaves the test here, so nothing below runs without zsh. The test of the script's
  // text further down needs no zsh and still runs.
  if (std::system("command -v zsh > /dev/null 2>&1") != 0) GTEST_SKIP() << "zsh is not installed";
  const auto script = runTool({"completion", "zsh"});
  ASSERT_EQ(script.status, 0) << script.err;
  // Nothing sorts the values here, so they appear in the order in which the script lists them,
  // unlike in the bash test.
  EXPECT_EQ(zshCompletion(script.out, "tongwell negotiate --minimum "),
            "compadd -- exact region script related default\n");
  EXPECT_EQ(zshCompletion(script.out, "tongwell localized-string --bundle "), "files -/\n");
  EXPECT_EQ(zshCompletion(script.out, "tongwell help language-name "), "");
  EXPECT_NE(zshCompletion(script.out, "tongwell help ").find("compadd -- --man"), std::string::npos);
  // The whole option list is handed to _describe although "--th" is already typed: --filter is
  // there too. Narrowing to the typed start is left to zsh.
  const std::string options = zshCompletion(script.out, "tongwell region-languages IN --th");
  EXPECT_NE(options.find("--threshold:Strictness --filter:Narrow to system or keyboard languages"),
            std::string::npos)
      << options;
}

TEST(CompletionToolTest, ZshScriptHoldsEveryCommand) {
  const auto script = runTool({"completion", "zsh"});
  ASSERT_EQ(script.status, 0);
  EXPECT_TRUE(script.out.starts_with("#compdef tongwell\n"));
  // The entries for commands stop at the colon, which leaves their descriptions free to change.
  for (const char* entry :
       {"'normalize:", "'subdivisions:", "'region-languages --threshold') compadd -- all minimum popular",
        "'negotiate --minimum') compadd -- exact region script related default",
        "'localized-string --bundle') _files -/", "'--threshold:Strictness'",
        "'--display-language:Display language'"}) {
    EXPECT_NE(script.out.find(entry), std::string::npos) << entry;
  }
  EXPECT_EQ(runTool({"completion", "fish"}).status, 2);
}

}  // namespace
}  // namespace tongwell
