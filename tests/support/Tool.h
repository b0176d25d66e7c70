// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support: runs the built tongwell tool in a controlled environment.
#ifndef TONGWELL_TESTS_SUPPORT_TOOL_H_
#define TONGWELL_TESTS_SUPPORT_TOOL_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tongwell::testing {

struct ToolResult {
  int status = -1;  // the exit status, or -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

// Runs the tool with `arguments`. The environment holds only PATH, HOME and
// XDG_CONFIG_HOME/XDG_CONFIG_DIRS pointing at empty places, plus `environment`,
// so the machine's own language settings never leak into a test.
ToolResult runTool(const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment = {});

// Where the tool's standard streams come from and go to, beyond the defaults
// of runTool (input from /dev/null, output captured).
struct ToolStreams {
  std::string input{};       // written to a file that becomes standard input
  std::string inputPath{};   // else this path is standard input (a directory makes reading fail)
  std::string outputPath{};  // else standard output is captured; "/dev/full" makes writing fail
};

// Runs the tool as runTool does, with the streams of `streams`.
ToolResult runToolWithStreams(const std::vector<std::string>& arguments, const ToolStreams& streams,
                              const std::map<std::string, std::string>& environment = {});

// The tool running with pipes on its standard input and output, answering
// one line at a time, for the tests of an interactive batch.
class ToolSession {
 public:
  explicit ToolSession(const std::vector<std::string>& arguments);
  ~ToolSession();
  ToolSession(const ToolSession&) = delete;
  ToolSession& operator=(const ToolSession&) = delete;

  // Writes `line` and a newline, then waits up to `timeoutMs` for one line of
  // output; absent when none came by then.
  std::optional<std::string> ask(const std::string& line, int timeoutMs);

  // Closes the tool's input and returns its exit status (-1 when it did not
  // exit normally).
  int finish();

 private:
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;  // output read past the last line handed out
};

// A command line, the standard output it must print (without the final
// newline) and the environment to run it in.
struct ToolAnswer {
  std::vector<std::string> arguments;
  std::string out;
  std::map<std::string, std::string> environment = {};
};

// Runs each command line and expects status 0 and exactly its output; a
// failure names the command line.
void expectToolAnswers(const std::vector<ToolAnswer>& answers);

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_SUPPORT_TOOL_H_
