// Conversions from library values to the tool's JSON answers, and the
// printing of an answer as JSON or as text lines.
#ifndef TONGWELL_TOOL_OUTPUT_H_
#define TONGWELL_TOOL_OUTPUT_H_

#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "Command.h"

namespace tongwell::tool {

// A string, or null for absent.
Json toJson(const std::optional<std::string>& value);

// An array in the list's order, or null for absent.
Json toJson(const std::optional<std::vector<std::string>>& value);

// An array sorted by code point.
Json toJson(const std::unordered_set<std::string>& value);

// Values that are already JSON, booleans and numbers pass through.
inline Json toJson(Json value) { return value; }

// One JSON value and a newline.
void printJson(std::ostream& out, const Json& answer);

// A string, or each element of a list, on a line of its own; nothing for null.
void printText(std::ostream& out, const Json& answer);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_OUTPUT_H_
