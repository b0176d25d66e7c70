// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Commands about the tool itself: batch mode and shell completion.
#include <memory>
#include <string>

#include "CommandHelpers.h"
#include "Completion.h"

namespace tongwell::tool {
namespace {

// The tool reads the requests itself once this command is chosen; the
// command is here so that help, the manual page and completion know it.
constexpr Command kCommands[] = {
    {"batch",
     "Answer one request per line of standard input (a command line, or a JSON array "
     "of arguments) with one JSON value per line",
     [](CommandArguments&) { return Action{[] { return Json(); }}; }},
    {"completion", "A completion script for bash or zsh, of every command and option",
     [](CommandArguments& command) {
       auto shell = addChoice(command, "SHELL", "The shell", {"bash", "zsh"}, "");
       command.find("SHELL").required();
       return Action{[=] { return Json(completionScript(*shell)); }};
     },
     Printing::Report},
};

}  // namespace

std::span<const Command> toolCommands() { return kCommands; }

}  // namespace tongwell::tool
