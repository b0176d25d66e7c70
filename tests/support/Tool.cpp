// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "support/Tool.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/TemporaryDirectory.h"

#ifndef TONGWELL_TOOL_PATH
// Starts the tool as a child process and hands its exit status and output to tests, in two ways.
// One-shot runs connect the streams to files, wait for the child to end and only then read the
// files back; runTool and expectToolAnswers both go through runToolWithStreams for this.
// ToolSession keeps one child alive behind two pipes instead, so that ask can trade single lines
// with it until finish closes its input and collects the status.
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
  // The caller's entries come last, so one named HOME, say, replaces the default above.
  for (const auto& [name, value] : environment) variables[name] = value;
  std::vector<std::string> envStrings;
  for (const auto& [name, value] : variables) envStrings.push_back(name + "=" + value);

  const std::string tool = TONGWELL_TOOL_PATH;
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // These pointers borrow the strings' own buffers, so envStrings must not change between here and
  // the spawn.
  for (auto& entry : envStrings) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::filesystem::path outPath =
      streams.outputPath.empty() ? scratch.path() / "stdout" : std::filesystem::path(streams.outputPath);
  const auto errPath = scratch.path() / "stderr";
  std::string inPath = streams.inputPath.empty() ? "/dev/null" : streams.inputPath;
  // Text in `input` wins over `inputPath`. The temporary stream is closed at the end of its
  // statement, so the file is complete before the child opens it.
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
  // When the spawn fails or a signal ends the child, status keeps its initial -1. Waiting before
  // reading cannot block on a full pipe, however much the tool prints, because its output goes to
  // files.
  if (posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int waitStatus = 0;
    waitpid(child, &waitStatus, 0);
    if (WIFEXITED(waitStatus)) result.status = WEXITSTATUS(waitStatus);
  }
  posix_spawn_file_actions_destroy(&actions);
  // Output sent to a path of the caller's is not read back, so `out` stays empty then.
  if (streams.outputPath.empty()) result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

ToolSession::ToolSession(const std::vector<std::string>& arguments) {
  int toTool[2];
  int fromTool[2];
  // When a pipe cannot be made, the members keep their -1, so ask returns nothing and finish
  // returns -1.
  if (pipe(toTool) != 0) return;
  if (pipe(fromTool) != 0) {
    close(toTool[0]);
    close(toTool[1]);
    return;
  }
  const std::string tool = TONGWELL_TOOL_PATH;
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  char path[] = "PATH=/usr/bin:/bin";
  char* envp[] = {path, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toTool[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromTool[1], STDOUT_FILENO);
  // If the child kept its copy of this write end, it would never see the end of its own input
  // after finish closes ours.
  posix_spawn_file_actions_addclose(&actions, toTool[1]);
  posix_spawn_file_actions_addclose(&actions, fromTool[0]);
  pid_t child = 0;
  if (posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), envp) == 0) pid_ = child;
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends are closed here too; with fromTool[1] still open, read in ask would not
  // report the end of output once the tool has gone.
  close(toTool[0]);
  close(fromTool[1]);
  input_ = toTool[1];
  output_ = fromTool[0];
}

ToolSession::~ToolSession() {
  finish();
  if (output_ >= 0) close(output_);
}

std::optional<std::string> ToolSession::ask(const std::string& line, int timeoutMs) {
  const std::string request = line + "\n";
  if (input_ < 0 || write(input_, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
    return std::nullopt;
  // One read may bring part of a line or several. With "a\nb" pending, this call returns "a" and
  // leaves "b" for the next, which reads on until its newline comes.
  while (pending_.find('\n') == std::string::npos) {
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return std::nullopt;
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<size_t>(count));
  }
  const size_t newline = pending_.find('\n');
  std::string answer = pending_.substr(0, newline);
  pending_.erase(0, newline + 1);
  return answer;
}

int ToolSession::finish() {
  // The input is closed before the wait, since a tool that reads to the end of its input would
  // otherwise never exit. Resetting both members to -1 lets the destructor call this again after a
  // test has, without closing or waiting twice.
  if (input_ >= 0) {
    close(input_);
    input_ = -1;
  }
  if (pid_ < 0) return -1;
  int waitStatus = 0;
  waitpid(pid_, &waitStatus, 0);
  pid_ = -1;
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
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
