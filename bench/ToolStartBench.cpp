// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The start of the tool as a program: `tongwell normalize en`, installed
// into the build tree with its library as users run it, started and waited
// for, beside the smallest ICU program that prints the same answer
// (ToolStartIcu). Each iteration starts one process, its output discarded,
// and times it from the start to its end with the wall clock.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace tongwell::bench {
namespace {

const std::vector<std::string> kToolCommand{TONGWELL_INSTALLED_TOOL_PATH, "normalize", "en"};
const std::vector<std::string> kIcuCommand{TONGWELL_TOOL_START_ICU_PATH};

// Starts `command` with its standard output on `output` and waits for it;
// true when it exited with status 0.
bool run(const std::vector<std::string>& command, int output) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = 0;
  int status = -1;
  if (posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ) == 0)
    waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What `command` writes on its standard output; absent when it failed.
std::optional<std::string> outputOf(const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const bool ran = run(command, pipeEnds[1]);
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
  close(pipeEnds[0]);
  if (!ran) return std::nullopt;
  return output;
}

void processStart(benchmark::State& state, const std::vector<std::string>& command, bool isTool) {
  // Both programs answer the same, or the comparison means nothing.
  const auto expected = outputOf(kIcuCommand);
  if (!expected || outputOf(command) != expected) {
    state.SkipWithError("the two programs do not print the same answer");
    return;
  }
  const int discarded = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool ran = run(command, discarded);
    const auto end = std::chrono::steady_clock::now();
    if (!ran) {
      state.SkipWithError("the program failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  close(discarded);
  if (isTool) state.SetLabel("target=cold:0.3");
}

void BM_ToolStart(benchmark::State& state) { processStart(state, kToolCommand, true); }
BENCHMARK(BM_ToolStart)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

void BM_ToolStart_Baseline(benchmark::State& state) { processStart(state, kIcuCommand, false); }
BENCHMARK(BM_ToolStart_Baseline)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tongwell::bench
