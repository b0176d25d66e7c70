// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The commands and their options as data, read from the parser of every
// command, for the manual page and the completion scripts. Implemented in
// CommandLine.cpp, beside the parser it reads.
#ifndef TONGWELL_TOOL_COMMANDTABLE_H_
#define TONGWELL_TOOL_COMMANDTABLE_H_

#include <string>
#include <vector>

namespace tongwell::tool {

struct OptionEntry {
  std::string name;       // "--threshold", or "LANG" for a positional
  std::string shortName;  // "-V", or empty
  std::string valueName;  // "THRESHOLD", "DIR"; empty for a flag
  std::string description;
  std::vector<std::string> named;  // the named values ("all", "minimum", ...)
  bool directory = false;          // the value names a directory
  bool positional = false;
  bool required = false;
  bool repeated = false;  // a positional that takes several values
};

struct CommandEntry {
  std::string name;
  std::string summary;
  std::vector<OptionEntry> options;  // positionals first, --help left out
};

// Every command, in name order.
std::vector<CommandEntry> commandTable();

// The options that every command takes (--text, --pretty, ...).
std::vector<OptionEntry> globalOptions();

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_COMMANDTABLE_H_
