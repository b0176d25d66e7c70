// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Ready-made setups for the common command shapes: one identifier in, a
// value out; a list of identifiers in, a value out; no arguments. Each adds
// the arguments to `command` and returns the action.
#ifndef TONGWELL_TOOL_COMMANDHELPERS_H_
#define TONGWELL_TOOL_COMMANDHELPERS_H_

#include <memory>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Command.h"
#include "Output.h"

namespace tongwell::tool {

// A command with one required positional passed to `operation`.
template <typename Operation>
Action singleArgument(CommandArguments& command, const char* name, const char* description,
                      Operation operation) {
  auto argument = std::make_shared<std::string>();
  command.add(name, *argument, description).required();
  return Action{[argument, operation] { return Json(toJson(operation(*argument))); }};
}

// Calls `answer` on each identifier: one identifier gives its answer, several
// give the list of their answers, in order.
template <typename Answer>
Json eachIdentifier(const std::vector<std::string>& identifiers, Answer answer) {
  if (identifiers.size() == 1) return Json(answer(identifiers.front()));
  Json answers = Json::array();
  for (const auto& identifier : identifiers) answers.push_back(answer(identifier));
  return answers;
}

// A command with one or more positionals, each passed to `operation`: one
// gives its answer, several the list of their answers.
template <typename Operation>
Action eachArgument(CommandArguments& command, const char* name, const char* description,
                    Operation operation) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  command.add(name, *arguments, std::string(description) + "; several give a list of answers").required();
  return Action{[arguments, operation] {
    return eachIdentifier(*arguments,
                          [&](const std::string& argument) { return toJson(operation(argument)); });
  }};
}

// A command whose remaining positionals form the list passed to `operation`.
template <typename Operation>
Action listArgument(CommandArguments& command, const char* name, const char* description,
                    Operation operation) {
  auto arguments = addIdentifierList(command, name, description);
  return Action{[arguments, operation] { return Json(toJson(operation(*arguments))); }};
}

// A command without arguments.
template <typename Operation>
Action noArguments(Operation operation) {
  return Action{[operation] { return Json(toJson(operation())); }};
}

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_COMMANDHELPERS_H_
