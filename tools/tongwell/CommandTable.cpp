// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "CommandTable.h"

#include <algorithm>

#include "Arguments.h"
#include "Tool.h"

namespace tongwell::tool {
namespace {

// Copies what a CLI11 parser knows about its options and commands into plain entries. Both public
// functions take the parser from fullCommandLine and pass it, or each of its subcommands, to
// entriesOf, which drops the help option and converts the rest one by one through entryOf. The
// entries hold their own strings, so they stay valid once the parser is gone.
OptionEntry entryOf(CLI::Option& option) {
  OptionEntry entry;
  entry.positional = option.get_positional();
  entry.name = entry.positional ? option.get_name(true) : "--" + option.get_lnames().front();
  if (!option.get_snames().empty()) entry.shortName = "-" + option.get_snames().front();
  entry.description = option.get_description();
  entry.required = option.get_required();
  entry.repeated = entry.positional && option.get_expected_max() > 1;
  // A flag takes no items, so its valueName, named and directory keep their empty defaults.
  if (option.get_items_expected_max() > 0) {
    entry.valueName = option.get_type_name();
    entry.named = namedValuesOf(option);
    entry.directory = entry.valueName == "DIR";
  }
  return entry;
}

std::vector<OptionEntry> entriesOf(CLI::App& app) {
  std::vector<OptionEntry> entries;
  for (CLI::Option* option : app.get_options({})) {
    if (option == app.get_help_ptr()) continue;
    entries.push_back(entryOf(*option));
  }
  // Stable, so the positionals keep the order in which they are typed.
  std::stable_partition(entries.begin(), entries.end(), [](const OptionEntry& e) { return e.positional; });
  return entries;
}

}  // namespace

std::vector<CommandEntry> commandTable() {
  const auto app = fullCommandLine();
  std::vector<CommandEntry> table;
  for (CLI::App* sub : app->get_subcommands({})) {
    table.push_back(CommandEntry{sub->get_name(), sub->get_description(), entriesOf(*sub)});
  }
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return table;
}

std::vector<OptionEntry> globalOptions() { return entriesOf(*fullCommandLine()); }

}  // namespace tongwell::tool
