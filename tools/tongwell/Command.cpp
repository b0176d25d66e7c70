// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Command.h"

#include <algorithm>

namespace tongwell::tool {
namespace {

// Both lookups below walk this table, so a group left out of it is neither listed nor found. It
// holds functions, not their results, so no group is fetched until a lookup runs.
constexpr std::span<const Command> (*kGroups[])() = {
    carouselCommands,       identifierCommands,   identifierTransformCommands,
    languageCommands,       nameCommands,         negotiationCommands,
    overviewCommands,       presentationCommands, regionCommands,
    spokenLanguageCommands, toolCommands,
};

}  // namespace

std::vector<const Command*> sortedCommands() {
  std::vector<const Command*> sorted;
  for (const auto group : kGroups) {
    // These pointers outlive the span, so each group's table must itself stay in place.
    for (const Command& command : group()) sorted.push_back(&command);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const Command* a, const Command* b) { return a->name < b->name; });
  return sorted;
}

const Command* findCommand(std::string_view name) {
  // Compares exact names, case included, without building the sorted list; the first of two equal
  // names would win.
  for (const auto group : kGroups) {
    for (const Command& command : group()) {
      if (command.name == name) return &command;
    }
  }
  return nullptr;
}

}  // namespace tongwell::tool
