// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// "Did you mean": the known name nearest to a mistyped one.
#ifndef TONGWELL_TOOL_SUGGESTIONS_H_
#define TONGWELL_TOOL_SUGGESTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tongwell::tool {

// The candidate that `typed` most likely meant, letter case aside: the one it
// names in another case; else the only one it begins (at least two letters
// beyond the leading dashes); else the one fewest edits (insertions,
// deletions, substitutions, swaps of neighbours) away, when that is close
// enough to be a slip: at most a third of the typed length, and at least one.
// Absent otherwise.
std::optional<std::string> nearestName(std::string_view typed, const std::vector<std::string>& candidates);

// "; did you mean 'X'?" for the nearest candidate, or nothing.
std::string didYouMean(std::string_view typed, const std::vector<std::string>& candidates);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_SUGGESTIONS_H_
