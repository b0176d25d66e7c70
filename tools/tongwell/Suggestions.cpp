// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Suggestions.h"

#include <algorithm>

namespace tongwell::tool {
namespace {

// Optimal string alignment distance.
size_t editDistance(std::string_view a, std::string_view b) {
  // Three rows are enough: row i is built from row i - 1, and from row i - 2 for a swap. Column j
  // stands for the first j characters of `b`.
  const size_t columns = b.size() + 1;
  std::vector<size_t> previous2(columns), previous(columns), current(columns);
  for (size_t j = 0; j < columns; ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // A swap of neighbours costs one edit: "ab" to "ba" gives previous2[0] + 1 = 1, where
      // substitutions alone give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], previous2[j - 2] + 1);
    }
    // Now previous2 is row i - 1 and previous is row i; current holds an old row that the next
    // pass overwrites.
    previous2.swap(previous);
    previous.swap(current);
  }
  return previous[b.size()];
}

// Only ASCII letters change, so the bytes of other UTF-8 characters and the length stay as they
// are.
std::string lowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// How many letters `text` has beyond its leading dashes.
size_t lettersAfterDashes(std::string_view text) {
  // For empty or all-dash text the search gives npos, which min() cuts to the size, leaving zero
  // letters.
  const size_t dashes = std::min(text.find_first_not_of('-'), text.size());
  return text.size() - dashes;
}

// `typed` must already be in lower case, since only the candidates are lowered here.
std::optional<std::string> onlyCandidateBegunBy(const std::string& typed,
                                                const std::vector<std::string>& candidates) {
  if (lettersAfterDashes(typed) < 2) return std::nullopt;
  std::optional<std::string> found;
  for (const std::string& candidate : candidates) {
    if (!lowerCased(candidate).starts_with(typed)) continue;
    // The same candidate listed twice is still one match; a different second one makes the
    // beginning ambiguous.
    if (found && *found != candidate) return std::nullopt;
    found = candidate;
  }
  return found;
}

std::optional<std::string> fewestEditsAway(const std::string& typed,
                                           const std::vector<std::string>& candidates) {
  // Dashes count towards the length: "--txt" has 5 characters, so 1 edit is allowed. Starting
  // `best` one higher admits exactly that distance, and on a tie the earlier candidate stays.
  const size_t allowed = std::max<size_t>(1, typed.size() / 3);
  std::optional<std::string> nearest;
  size_t best = allowed + 1;
  for (const std::string& candidate : candidates) {
    const size_t distance = editDistance(typed, lowerCased(candidate));
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace

std::optional<std::string> nearestName(std::string_view typed, const std::vector<std::string>& candidates) {
  const std::string lower = lowerCased(typed);
  for (const std::string& candidate : candidates) {
    if (lowerCased(candidate) == lower) return candidate;
  }
  if (auto begun = onlyCandidateBegunBy(lower, candidates)) return begun;
  return fewestEditsAway(lower, candidates);
}

std::string didYouMean(std::string_view typed, const std::vector<std::string>& candidates) {
  const auto nearest = nearestName(typed, candidates);
  return nearest ? "; did you mean '" + *nearest + "'?" : std::string();
}

}  // namespace tongwell::tool
