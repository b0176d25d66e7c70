// Argument conventions shared by the tool's commands: optional strings,
// comma-separated lists, thresholds, filters and integers.
#ifndef TONGWELL_TOOL_ARGUMENTS_H_
#define TONGWELL_TOOL_ARGUMENTS_H_

#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// A comma-separated list option: omitted is absent, "" is the empty list.
struct ListOption {
  std::string value;
  CLI::Option* option = nullptr;
  std::optional<std::vector<std::string>> get() const;
};
std::shared_ptr<ListOption> addListOption(CLI::App& command, const std::string& name,
                                          const std::string& description);

// Splits "a,b,c" into its elements; the empty text is the empty list.
std::vector<std::string> splitList(std::string_view text);

// An integer option that also takes named values ("all", "minimum", ...).
struct NamedIntegerOption {
  int64_t value = 0;
};
std::shared_ptr<NamedIntegerOption> addNamedInteger(CLI::App& command, const std::string& name,
                                                    const std::string& description,
                                                    std::vector<std::pair<std::string, int64_t>> names,
                                                    int64_t defaultValue);

// Whether `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_ARGUMENTS_H_
