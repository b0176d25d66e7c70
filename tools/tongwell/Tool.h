// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// One command line of the tool, from its arguments to what it prints: the
// global options, the choice of the command, help, version and errors of use.
#ifndef TONGWELL_TOOL_TOOL_H_
#define TONGWELL_TOOL_TOOL_H_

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

// The options every command takes, with the output they shape.
struct GlobalFlag {
  const char* name;
  const char* description;
  bool OutputOptions::*field;
};
inline constexpr GlobalFlag kGlobalFlags[] = {
    {"--text", "Print a string, or each element of a list, on a line of its own, control characters escaped",
     &OutputOptions::text},
    {"--pretty", "Indent the JSON answer", &OutputOptions::pretty},
    {"--exit-status", "Exit with status 1 when the answer is absent (null)", &OutputOptions::exitStatus},
    {"--json", "With --version: the versions as one JSON object", &OutputOptions::json},
};

// The flags that shape a command's output, which it takes anywhere before "--".
constexpr bool isOutputFlag(const GlobalFlag& flag) { return flag.field != &OutputOptions::json; }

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

// "74.0", the library's version number.
std::string versionNumber();

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_TOOL_H_
