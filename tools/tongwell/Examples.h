// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// One example per command, shown in its help and in the manual page; a test
// runs each one and compares the answer.
#ifndef TONGWELL_TOOL_EXAMPLES_H_
#define TONGWELL_TOOL_EXAMPLES_H_

#include <string>
#include <string_view>

namespace tongwell::tool {

struct CommandExample {
  std::string_view command;     // the command's name
  std::string_view arguments;   // what follows "tongwell " on the command line
  std::string_view output;      // the answer, without the final newline; "…" at its end cuts it short
  std::string_view input = {};  // standard input, for batch
};

// The example of the command named `command`, or null.
const CommandExample* exampleFor(std::string_view command);

// The example's command line as typed at a shell prompt, after "$ ".
std::string exampleCommandLine(const CommandExample& example);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_EXAMPLES_H_
