// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// tongwell: every operation of the library, one command each, answering one
// JSON value (or text lines with --text); `tongwell batch` answers many.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "Batch.h"
#include "Output.h"
#include "Tool.h"

namespace {

constexpr int kFailure = 1;

int run(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const tongwell::tool::Evaluation evaluation = tongwell::tool::evaluate(arguments);
  if (evaluation.kind == tongwell::tool::Evaluation::Kind::Batch)
    return tongwell::tool::runBatch(stdin, stdout, stderr);
  const tongwell::tool::Rendering rendering = tongwell::tool::render(evaluation);
  std::fputs(rendering.err.c_str(), stderr);
  if (const int error = tongwell::tool::writeAndFlush(stdout, rendering.out); error != 0) {
    std::fprintf(stderr, "tongwell: write error: %s\n", std::strerror(error));
    return kFailure;
  }
  return rendering.status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tongwell: %s\n", error.what());
    return kFailure;
  }
}
