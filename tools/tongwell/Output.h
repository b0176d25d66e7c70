// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Conversions from library values to the tool's JSON answers, and the
// printing of an answer as JSON or as text lines.
#ifndef TONGWELL_TOOL_OUTPUT_H_
#define TONGWELL_TOOL_OUTPUT_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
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

// The JSON text of `value`, on one line or indented by `indent` spaces. Every
// control character is escaped, DEL and the C1 controls (U+0080 to U+009F) as
// well as those below U+0020; invalid UTF-8 becomes U+FFFD.
std::string jsonText(const Json& value, int indent = -1);

// One JSON value and a newline; `pretty` indents it by two spaces.
std::string jsonLine(const Json& answer, bool pretty = false);

// A string, or each element of a list, on a line of its own; nothing for null.
// Control characters and backslashes in strings are escaped (a newline as
// backslash-n, ESC as backslash-u001B, a backslash doubled) so that each
// value stays on its one line.
std::string textLines(const Json& answer);

// Writes `text` to `out` and flushes it. Returns 0, or the errno of the
// failed write.
int writeAndFlush(std::FILE* out, std::string_view text);

// `text` with its control characters and backslashes escaped as above.
std::string escapedControlCharacters(std::string_view text);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_OUTPUT_H_
