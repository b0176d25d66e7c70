// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Argument conventions shared by the tool's commands: optional strings,
// comma-separated lists, region codes, named integers and UTF-8 checks; and
// the tool's own interface to its parser, through which the commands add
// their arguments.
//
// CLI11 is declared only: its header defines objects of its own in every
// source that includes it, each built when the tool starts, so one source
// (CommandLine.cpp) includes it and implements the interface.
#ifndef TONGWELL_TOOL_ARGUMENTS_H_
#define TONGWELL_TOOL_ARGUMENTS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tongwell::tool {

// One positional or option of a command: set up while the command adds its
// arguments, read by the command's action, while its parser lives.
class Argument {
 public:
  Argument() = default;
  explicit Argument(CLI::Option* option) : option_(option) {}

  // Refuses a command line without it.
  Argument required() const;
  // Shows its value as `name` in help ("REGION").
  Argument valueName(const std::string& name) const;
  // Refuses a command line that gives both it and `other`.
  Argument excludes(Argument other) const;
  // Upper-cases each value as it is read (region codes).
  Argument upperCased() const;
  // Trims each value of a positional list and refuses an empty one.
  Argument trimmedItems() const;
  // Refuses a value for which `check` returns a message (not "").
  Argument checked(std::string (*check)(const std::string& value)) const;
  // Records the fixed set of values it takes, which the command table
  // (CommandTable.h) lists for completion and the manual page.
  Argument namedValues(const std::vector<std::string>& names) const;

  // How many times the command line gave it; 0 when omitted.
  size_t count() const;

  bool operator==(const Argument&) const = default;

 private:
  CLI::Option* option_ = nullptr;
};

// What a command's setup adds its positionals and options to. Names with
// dashes ("--locale", "-V,--version") are options, others ("LANG")
// positionals.
class CommandArguments {
 public:
  explicit CommandArguments(CLI::App& app) : app_(&app) {}

  // A value read into `value`.
  Argument add(const std::string& name, std::string& value, const std::string& description);
  // Any number of values, read into `values` in order.
  Argument add(const std::string& name, std::vector<std::string>& values, const std::string& description);
  // One value, handed to `read`, which returns "" or the message that refuses it.
  Argument add(const std::string& name, std::function<std::string(const std::string& text)> read,
               const std::string& description);
  // A flag that sets `value`.
  Argument addFlag(const std::string& name, bool& value, const std::string& description);
  // A flag that takes no value (--randomize=1 is an error), read by its count
  // and by its place among the options given.
  Argument addFlag(const std::string& name, const std::string& description);

  // The argument added under `name`.
  Argument find(const std::string& name) const;
  // The options given, in the order of the command line, once each time given.
  std::vector<Argument> givenInOrder() const;

 private:
  CLI::App* app_;
};

// A string option that stays absent when omitted ("" is the empty string).
struct OptionalOption {
  std::string value;
  Argument option;
  std::optional<std::string> get() const;
};
std::shared_ptr<OptionalOption> addOptionalString(CommandArguments& command, const std::string& name,
                                                  const std::string& description);

// A region code option, upper-cased as it is read; absent when omitted.
std::shared_ptr<OptionalOption> addRegionOption(CommandArguments& command, const std::string& name,
                                                const std::string& description);

// A comma-separated list option: omitted is absent, "" is the empty list, each
// item is trimmed and an empty item is an error of use.
struct ListOption {
  std::string value;
  Argument option;
  std::optional<std::vector<std::string>> get() const;
};
std::shared_ptr<ListOption> addListOption(CommandArguments& command, const std::string& name,
                                          const std::string& description);

// Splits "a, b,c" into its trimmed items; the empty (or blank) text is the
// empty list. Absent when an item is empty.
std::optional<std::vector<std::string>> splitTrimmedList(std::string_view text);

// What is wrong with the list `text` (an empty item), or "" when nothing is.
std::string listError(const std::string& text);

// The same, leaving out empty items.
std::vector<std::string> splitList(std::string_view text);

// `text` without surrounding ASCII whitespace.
std::string_view trimmed(std::string_view text);

// `text` with its ASCII letters upper-cased.
std::string upperCased(std::string text);

// A positional list of identifiers: trimmed, none empty.
std::shared_ptr<std::vector<std::string>> addIdentifierList(CommandArguments& command,
                                                            const std::string& name,
                                                            const std::string& description);

// An integer option that also takes named values ("all", "minimum", ...),
// shown as the option's name in capitals (--threshold THRESHOLD).
// Integers run from -2^63 to 2^64-1; those above 2^63-1 wrap to the 64-bit
// two's complement, as the library's unsigned callers pass them.
struct NamedIntegerOption {
  int64_t value = 0;
  Argument option;
};
using NamedValue = std::pair<std::string_view, int64_t>;
using NamedValues = std::span<const NamedValue>;
std::shared_ptr<NamedIntegerOption> addNamedInteger(CommandArguments& command, const std::string& name,
                                                    const std::string& description, NamedValues names,
                                                    int64_t defaultValue);

// The places a display name stands in, by the names the tool gives them
// (list-or-menu, beginning-of-sentence, middle-of-sentence).
NamedValues displayNameContexts();

// --context for the names that --names adds: list-or-menu when omitted, as
// the names stand in a list.
std::shared_ptr<NamedIntegerOption> addNamesContext(CommandArguments& command);

// A count option (--next N) from 0 to `most`; `value` is 0 when omitted.
std::shared_ptr<NamedIntegerOption> addCount(CommandArguments& command, const std::string& name,
                                             const std::string& description, int64_t most);

// An option or positional that takes one of `choices`, shown as `valueName`
// (default: the name in capitals); the value starts as `initial`.
std::shared_ptr<std::string> addChoice(CommandArguments& command, const std::string& name,
                                       const std::string& description, std::vector<std::string> choices,
                                       std::string initial, const std::string& valueName = "");

// Reads a 64-bit integer as above; absent when `text` is not one.
std::optional<int64_t> parseInteger(std::string_view text);

// Whether `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_ARGUMENTS_H_
