// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The command registry of the tongwell tool.
//
// Each command lives in its own source file and registers itself with a
// static CommandRegistration: a name, a one-line summary, and a setup
// function that adds the command's positionals and options to its CLI11
// subcommand and returns the action that calls the library.
#ifndef TONGWELL_TOOL_COMMAND_H_
#define TONGWELL_TOOL_COMMAND_H_

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Declared only: CLI11's header defines objects of its own in every source
// that includes it, built when the tool starts, so only the sources that
// build a parser include it.
namespace CLI {
class App;
}

namespace tongwell::tool {

using Json = nlohmann::ordered_json;

// Runs the command once its arguments are parsed; returns the JSON answer.
using Action = std::function<Json()>;

// Adds the command's arguments to `command` and returns its action.
using Setup = std::function<Action(CLI::App& command)>;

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
  std::string name;
  std::string summary;
  Setup setup;
  Printing printing = Printing::Json;
};

// The commands registered so far, in no particular order.
std::vector<Command>& commandRegistry();

// The registered commands sorted by name.
std::vector<const Command*> sortedCommands();

// The command named `name`, or null.
const Command* findCommand(std::string_view name);

// Registers a command at static-initialization time.
struct CommandRegistration {
  CommandRegistration(std::string name, std::string summary, Setup setup, Printing printing = Printing::Json);
};

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_COMMAND_H_
