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
  const std::string program = "source " + (scratch.path() / "completion.bash").string() + "\nCOMP_WORDS=(" +
                              line +
                              ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                              "[[ \"" +
                              line +
                              "\" == *' ' ]] && { COMP_WORDS+=(''); COMP_CWORD=$((COMP_CWORD + 1)); }\n"
                              "_tongwell\nprintf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '\n";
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
  };
  for (const Row& row : rows) EXPECT_EQ(bashCompletion(script.out, row.line), row.offered) << row.line;
}

TEST(CompletionToolTest, ZshScriptHoldsEveryCommand) {
  const auto script = runTool({"completion", "zsh"});
  ASSERT_EQ(script.status, 0);
  EXPECT_TRUE(script.out.starts_with("#compdef tongwell\n"));
  for (const char* entry :
       {"'normalize:", "'subdivisions:", "'region-languages --threshold') compadd -- all minimum popular"}) {
    EXPECT_NE(script.out.find(entry), std::string::npos) << entry;
  }
  EXPECT_EQ(runTool({"completion", "fish"}).status, 2);
}

}  // namespace
}  // namespace tongwell
