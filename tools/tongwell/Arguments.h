// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Argument conventions shared by the tool's commands: optional strings,
// comma-separated lists, region codes, named integers and UTF-8 checks.
#ifndef TONGWELL_TOOL_ARGUMENTS_H_
#define TONGWELL_TOOL_ARGUMENTS_H_

#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tongwell::tool {

// A string option that stays absent when omitted ("" is the empty string).
struct OptionalOption {
  std::string value;
  CLI::Option* option = nullptr;
  std::optional<std::string> get() const;
};
std::shared_ptr<OptionalOption> addOptionalString(CLI::App& command, const std::string& name,
                                                  const std::string& description);

// A region code option, upper-cased as it is read; absent when omitted.
std::shared_ptr<OptionalOption> addRegionOption(CLI::App& command, const std::string& name,
                                                const std::string& description);

// A comma-separated list option: omitted is absent, "" is the empty list, each
// item is trimmed and an empty item is an error of use.
struct ListOption {
  std::string value;
  CLI::Option* option = nullptr;
  std::optional<std::vector<std::string>> get() const;
};
std::shared_ptr<ListOption> addListOption(CLI::App& command, const std::string& name,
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

// Trims each value of a positional list and refuses an empty one.
extern const CLI::Validator kTrimmedItem;

// Upper-cases a region code as it is read.
extern const CLI::Validator kRegionCode;

// A positional list of identifiers: trimmed, none empty.
std::shared_ptr<std::vector<std::string>> addIdentifierList(CLI::App& command, const std::string& name,
                                                            const std::string& description);

// A value that its option does not take, found while the command line is
// read; the message names the option, the values it takes and the nearest.
struct InvalidValue : CLI::ParseError {
  explicit InvalidValue(std::string message)
      : CLI::ParseError(std::move(message), CLI::ExitCodes::ValidationError) {}
};

// The names of the fixed set of values that `option` takes, for completion
// and the manual page: recorded with the option by the functions below.
std::vector<std::string> namedValuesOf(CLI::Option& option);

// An integer option that also takes named values ("all", "minimum", ...),
// shown as the option's name in capitals (--threshold THRESHOLD).
// Integers run from -2^63 to 2^64-1; those above 2^63-1 wrap to the 64-bit
// two's complement, as the library's unsigned callers pass them.
struct NamedIntegerOption {
  int64_t value = 0;
  CLI::Option* option = nullptr;
};
using NamedValues = std::vector<std::pair<std::string, int64_t>>;
std::shared_ptr<NamedIntegerOption> addNamedInteger(CLI::App& command, const std::string& name,
                                                    const std::string& description, NamedValues names,
                                                    int64_t defaultValue);

// The places a display name stands in, by the names the tool gives them
// (list-or-menu, beginning-of-sentence, middle-of-sentence).
const NamedValues& displayNameContexts();

// --context for the names that --names adds: list-or-menu when omitted, as
// the names stand in a list.
std::shared_ptr<NamedIntegerOption> addNamesContext(CLI::App& command);

// A count option (--next N) from 0 to `most`; `value` is 0 when omitted.
std::shared_ptr<NamedIntegerOption> addCount(CLI::App& command, const std::string& name,
                                             const std::string& description, int64_t most);

// An option or positional that takes one of `choices`, shown as `valueName`
// (default: the name in capitals); the value starts as `initial`.
std::shared_ptr<std::string> addChoice(CLI::App& command, const std::string& name,
                                       const std::string& description, std::vector<std::string> choices,
                                       std::string initial, const std::string& valueName = "");

// Reads a 64-bit integer as above; absent when `text` is not one.
std::optional<int64_t> parseInteger(std::string_view text);

// Whether `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_ARGUMENTS_H_
