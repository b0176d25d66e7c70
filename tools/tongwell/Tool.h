// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// One command line of the tool, from its arguments to what it prints: the
// global options, the choice of the command, help, version and errors of use.
#ifndef TONGWELL_TOOL_TOOL_H_
#define TONGWELL_TOOL_TOOL_H_

#include <memory>
#include <string>
#include <vector>

#include "Command.h"

namespace tongwell::tool {

// The options that shape the output of any command.
struct OutputOptions {
  bool text = false;        // --text
  bool pretty = false;      // --pretty
  bool exitStatus = false;  // --exit-status
  bool json = false;        // --json (with --version)
};

// The output flag set in `output` that batch mode cannot honour, every
// answer there being one JSON value on one line; null when none is set.
const char* flagBatchRefuses(const OutputOptions& output);

// What a command line asks for.
struct Evaluation {
  enum class Kind { Answer, Shown, UsageError, Batch };
  Kind kind = Kind::UsageError;
  Json answer;                         // Answer: the command's answer
  Printing printing = Printing::Json;  // Answer: how to print it
  std::string shown;                   // Shown: help or version text, ending in a newline
  std::string error;                   // UsageError: one line, without the program name
  OutputOptions output;
};

// Reads and runs one command line (the arguments after the program's name).
Evaluation evaluate(const std::vector<std::string>& arguments);

// What the tool prints for an evaluation, and its exit status.
struct Rendering {
  int status = 0;
  std::string out;
  std::string err;
};
Rendering render(const Evaluation& evaluation);

// The parser of every command, for help, the manual page and completion; its
// subcommands are in name order.
std::unique_ptr<CLI::App> fullCommandLine();

// "74.0", the library's version number.
std::string versionNumber();

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_TOOL_H_
