// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Batch mode: one process answering many requests, one per line.
#ifndef TONGWELL_TOOL_BATCH_H_
#define TONGWELL_TOOL_BATCH_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Command.h"

namespace tongwell::tool {

// The arguments of a request line: a JSON array of strings
// (["normalize","zh-TW"]), or words split as a shell splits them, with
// single and double quotes and backslash escapes. Absent, with `error` set,
// when the line is neither.
std::optional<std::vector<std::string>> requestArguments(std::string_view line, std::string& error);

// The answer to one request line: the command's JSON answer, or an object
// {"error": message, "line": lineNumber} when the line is not a valid request.
Json answerRequest(std::string_view line, size_t lineNumber);

// Answers each line of `in` on a line of `out`, flushed per line, until the
// end of `in`. Returns 0, or 1 after saying on `err` that reading or writing
// failed.
int runBatch(std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_BATCH_H_
