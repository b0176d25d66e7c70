// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The commands of the tongwell tool.
//
// Each source under commands/ holds a group of commands as a constant table:
// a name, a one-line summary, and a setup function that adds the command's
// positionals and options to its parser and returns the action that calls
// the library. Nothing is built when the tool starts and nothing is
// destroyed when it exits: the parser of the one command asked for is set
// up when its arguments are read.
#ifndef TONGWELL_TOOL_COMMAND_H_
#define TONGWELL_TOOL_COMMAND_H_

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tongwell::tool {

using Json = nlohmann::ordered_json;

class CommandArguments;

// Runs the command once its arguments are parsed; returns the JSON answer.
using Action = std::function<Json()>;

// Adds the command's arguments to `command` and returns its action.
using Setup = Action (*)(CommandArguments& command);

// Thrown by an action for an error of use found only once the arguments are
// read together (an unknown subdivision of the region given); the tool prints
// the message on one line and exits with status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How the answer is printed: as JSON (the default, or text lines with
// --text), or, for reports meant for people, as the string itself.
enum class Printing { Json, Report };

struct Command {
  std::string_view name;
  std::string_view summary;
  Setup setup = nullptr;
  Printing printing = Printing::Json;
};

// The groups of commands, one a source under commands/.
std::span<const Command> carouselCommands();
std::span<const Command> identifierCommands();
std::span<const Command> identifierTransformCommands();
std::span<const Command> languageCommands();
std::span<const Command> nameCommands();
std::span<const Command> negotiationCommands();
std::span<const Command> overviewCommands();
std::span<const Command> presentationCommands();
std::span<const Command> regionCommands();
std::span<const Command> spokenLanguageCommands();
std::span<const Command> toolCommands();

// Every command, sorted by name.
std::vector<const Command*> sortedCommands();

// The command named `name`, or null.
const Command* findCommand(std::string_view name);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_COMMAND_H_
