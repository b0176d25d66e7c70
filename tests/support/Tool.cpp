#include "support/Tool.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/TemporaryDirectory.h"

#ifndef TONGWELL_TOOL_PATH
#define TONGWELL_TOOL_PATH ""
#endif

namespace tongwell::testing {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment) {
  return runToolWithStreams(arguments, ToolStreams{}, environment);
}

ToolResult runToolWithStreams(const std::vector<std::string>& arguments, const ToolStreams& streams,
                              const std::map<std::string, std::string>& environment) {
  TemporaryDirectory scratch;
  std::map<std::string, std::string> variables = {
      {"PATH", "/usr/bin:/bin"},
      {"HOME", scratch.path().string()},
      {"XDG_CONFIG_HOME", (scratch.path() / "config").string()},
      {"XDG_CONFIG_DIRS", (scratch.path() / "xdg").string()},
  };
  for (const auto& [name, value] : environment) variables[name] = value;
  std::vector<std::string> envStrings;
  for (const auto& [name, value] : variables) envStrings.push_back(name + "=" + value);

  const std::string tool = TONGWELL_TOOL_PATH;
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& entry : envStrings) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::filesystem::path outPath =
      streams.outputPath.empty() ? scratch.path() / "stdout" : std::filesystem::path(streams.outputPath);
  const auto errPath = scratch.path() / "stderr";
  std::string inPath = streams.inputPath.empty() ? "/dev/null" : streams.inputPath;
  if (!streams.input.empty()) {
    inPath = (scratch.path() / "stdin").string();
    std::ofstream(inPath, std::ios::binary) << streams.input;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);

  ToolResult result;
  pid_t child = 0;
  if (posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    if (WIFEXITED(waitStatus)) result.status = WEXITSTATUS(waitStatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (streams.outputPath.empty()) result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

void expectToolAnswers(const std::vector<ToolAnswer>& answers) {
  for (const ToolAnswer& answer : answers) {
    std::string command;
    for (const std::string& argument : answer.arguments) command += " " + argument;
    SCOPED_TRACE(command);
    const auto result = runTool(answer.arguments, answer.environment);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, answer.out + "\n");
  }
}

}  // namespace tongwell::testing
