// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The start of the tool as a program: `tongwell normalize en`, installed
// into the build tree with its library as users run it, started and waited
// for, beside the smallest ICU program that prints the same answer
// (ToolStartIcu). Each iteration starts one process, its output discarded,
// and times it from the start to its end with the wall clock.
//
// A process start here takes milliseconds and moves with whatever else the
// machine runs, so the two programs are timed in alternation: each
// iteration of BM_ToolStart also times one start of the baseline, which
// BM_ToolStart_Baseline reports after it. Run alone (a filter), the
// baseline times starts of its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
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

// The seconds that one start of `command` takes; absent when it failed.
std::optional<double> startTime(const std::vector<std::string>& command, int output) {
  const auto start = std::chrono::steady_clock::now();
  const bool ran = run(command, output);
  const auto end = std::chrono::steady_clock::now();
  if (!ran) return std::nullopt;
  return std::chrono::duration<double>(end - start).count();
}

// The baseline's times taken by BM_ToolStart, in alternation with the tool's.
std::deque<double>& baselineTimes() {
  static std::deque<double> times;
  return times;
}

// Both programs answer the same, or the comparison means nothing.
bool sameAnswers() {
  const auto expected = outputOf(kIcuCommand);
  return expected && outputOf(kToolCommand) == expected;
}

void BM_ToolStart(benchmark::State& state) {
  if (!sameAnswers()) {
    state.SkipWithError("the two programs do not print the same answer");
    return;
  }
  const int discarded = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    const auto baseline = startTime(kIcuCommand, discarded);
    const auto tool = startTime(kToolCommand, discarded);
    if (!baseline || !tool) {
      state.SkipWithError("a program failed");
      break;
    }
    baselineTimes().push_back(*baseline);
    state.SetIterationTime(*tool);
  }
  close(discarded);
  state.SetLabel("target=cold:0.3");
}
BENCHMARK(BM_ToolStart)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

void BM_ToolStart_Baseline(benchmark::State& state) {
  const int discarded = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    std::optional<double> time;
    if (!baselineTimes().empty()) {
      time = baselineTimes().front();
      baselineTimes().pop_front();
    } else {
      time = startTime(kIcuCommand, discarded);
    }
    if (!time) {
      state.SkipWithError("the program failed");
      break;
    }
    state.SetIterationTime(*time);
  }
  close(discarded);
}
BENCHMARK(BM_ToolStart_Baseline)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tongwell::bench
