// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Command.h"

#include <algorithm>
#include <utility>

namespace tongwell::tool {

std::vector<Command>& commandRegistry() {
  static std::vector<Command> commands;
  return commands;
}

std::vector<const Command*> sortedCommands() {
  std::vector<const Command*> sorted;
  for (const Command& command : commandRegistry()) sorted.push_back(&command);
  std::sort(sorted.begin(), sorted.end(),
            [](const Command* a, const Command* b) { return a->name < b->name; });
  return sorted;
}

const Command* findCommand(std::string_view name) {
  for (const Command& command : commandRegistry()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

CommandRegistration::CommandRegistration(std::string name, std::string summary, Setup setup,
                                         Printing printing) {
  commandRegistry().push_back(Command{std::move(name), std::move(summary), std::move(setup), printing});
}

}  // namespace tongwell::tool
