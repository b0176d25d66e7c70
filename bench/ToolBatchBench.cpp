// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The tool's batch mode: what one request costs inside one process (parsing
// the line and the command line, calling the library, writing the JSON),
// beside the library calls alone; and a whole batch of 10,000 requests in
// one tool process, beside one tool process per request as `xargs -n1`
// starts them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Batch.h"
#include "identifiers/Normalization.h"
#include "support/BenchSupport.h"
#include "tongwell/TongwellExtensions.h"

extern char** environ;

namespace tongwell::bench {
namespace {

// The requests of a batch, in turn: an identifier to normalize, a sample of a
// script, and a language name.
const std::vector<std::string>& requests() {
  static const std::vector<std::string> lines{"normalize zh-TW", "exemplar ja",
                                              "language-name fr --display-language de"};
  return lines;
}

std::string answerOfLibrary(size_t index) {
  switch (index % 3) {
    case 0:
      return tool::Json(internal::normalizedLanguageIdentifierFromString("zh-TW").value_or("")).dump();
    case 1:
      return tool::Json(TongwellExtensions::exemplarForLanguage("ja").value_or("")).dump();
    default:
      return tool::Json(TongwellExtensions::displayNameForLanguage("fr", "de", 0).value_or("")).dump();
  }
}

void BM_BatchRequest(benchmark::State& state) {
  Cycle<std::string> lines(requests());
  size_t line = 0;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(tool::answerRequest(lines.next(), ++line).dump());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_BatchRequest);

// The same answers from the library, each one a JSON string as the tool writes it.
void BM_BatchRequest_Baseline(benchmark::State& state) {
  size_t index = 0;
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(answerOfLibrary(index++));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_BatchRequest_Baseline);

// Runs the tool with `arguments`, its standard input read from `input` (a
// file) and its output discarded; returns its exit status.
int runTool(const std::vector<std::string>& arguments, const char* input) {
  std::vector<char*> argv{const_cast<char*>(TONGWELL_TOOL_PATH)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = -1;
  if (posix_spawn(&child, TONGWELL_TOOL_PATH, &actions, nullptr, argv.data(), environ) == 0)
    waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

// 10,000 requests through one `tongwell batch`, per request.
void BM_BatchProcess(benchmark::State& state) {
  const size_t count = static_cast<size_t>(state.range(0));
  char path[] = "/tmp/tongwell-batch-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  std::string input;
  for (size_t i = 0; i < count; ++i) input += requests()[i % 3] + "\n";
  if (write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    state.SkipWithError("short write");
  close(fd);
  for (auto _ : state) {
    if (runTool({"batch"}, path) != 0) state.SkipWithError("the batch failed");
  }
  unlink(path);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_BatchProcess)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// One tool process per request, as `xargs -n1 tongwell normalize` runs them.
void BM_ProcessPerRequest(benchmark::State& state) {
  for (auto _ : state) {
    if (runTool({"normalize", "zh-TW"}, "/dev/null") != 0) state.SkipWithError("the tool failed");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_ProcessPerRequest)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tongwell::bench
