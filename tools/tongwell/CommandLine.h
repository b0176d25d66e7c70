// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The tool's parsers, built with CLI11: the parser of one command, which
// reads its arguments, and the parser of every command, for the tool's help,
// the manual page and completion (CommandTable.h). This source is the only
// one that includes CLI11, whose header defines objects of its own in every
// source that includes it; it also implements the interface of Arguments.h.
#ifndef TONGWELL_TOOL_COMMANDLINE_H_
#define TONGWELL_TOOL_COMMANDLINE_H_

#include <string>
#include <vector>

#include "Command.h"

namespace tongwell::tool {

// What the parser of a command made of its arguments.
struct ParsedCommand {
  enum class Kind { Run, Help, UsageError };
  Kind kind = Kind::UsageError;
  Action action;  // Run: the command's action, which keeps the parser its arguments were read into
  std::string
      text;  // Help: the command's help; UsageError: the message, on one line, without the program name
};

// Reads the arguments of `command` (those after its name, the output flags
// taken out).
ParsedCommand parseCommand(const Command& command, const std::vector<std::string>& arguments);

// The tool's help: its options and its commands.
std::string toolHelp();

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_COMMANDLINE_H_
