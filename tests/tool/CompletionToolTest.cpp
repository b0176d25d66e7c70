// Shell completion made from the command table: bash completes commands,
// options and named values; the zsh script holds every command.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"
#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

// What bash's completion offers for the words of `line` (the last one being
// completed), with the script loaded.
std::string bashCompletion(const std::string& script, const std::string& line) {
  testing::TemporaryDirectory scratch;
  scratch.write("completion.bash", script);
  const std::string program =
      "source " + (scratch.path() / "completion.bash").string() + "\nCOMP_WORDS=(" + line +
      ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
      "[[ \"" +
      line +
      "\" == *' ' ]] && { COMP_WORDS+=(''); COMP_CWORD=$((COMP_CWORD + 1)); }\n"
      "_tongwell\n((${#COMPREPLY[@]})) && printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '\n";
  scratch.write("run.bash", program);
  const std::string command = "bash " + (scratch.path() / "run.bash").string();
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

TEST(CompletionToolTest, BashCompletesCommandsOptionsAndNamedValues) {
  const auto script = runTool({"completion", "bash"});
  ASSERT_EQ(script.status, 0) << script.err;
  struct Row {
    std::string line;
    std::string offered;
  };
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
  for (const Row& row : rows) EXPECT_EQ(bashCompletion(script.out, row.line), row.offered) << row.line;
}

TEST(CompletionToolTest, BashCompletesDirectoriesWhereADirectoryIsAsked) {
  testing::TemporaryDirectory place;
  place.write("strings/en.res", "");
  place.write("strings.txt", "");
  const auto script = runTool({"completion", "bash"});
  const std::string start = (place.path() / "str").string();
  EXPECT_EQ(bashCompletion(script.out, "tongwell localized-string --bundle " + start),
            (place.path() / "strings").string() + " ");
}

TEST(CompletionToolTest, ZshScriptHoldsEveryCommand) {
  const auto script = runTool({"completion", "zsh"});
  ASSERT_EQ(script.status, 0);
  EXPECT_TRUE(script.out.starts_with("#compdef tongwell\n"));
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
