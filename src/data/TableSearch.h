// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Helpers shared by the compiled-in tables: an ordering check for
// static_assert and a binary search by key.
//
// Keys compare as std::string_view does, which for char is unsigned byte
// order: the same order in which scripts/generate-tables sorts the rows.
#ifndef TONGWELL_DATA_TABLESEARCH_H_
#define TONGWELL_DATA_TABLESEARCH_H_

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>

namespace tongwell::data {

// Returns true when the keys of `rows`, read through `key`, strictly ascend
// (sorted, and no key appears twice).
template <std::ranges::forward_range Rows, class Key>
constexpr bool keysStrictlyAscend(const Rows& rows, Key key) {
  return std::ranges::adjacent_find(rows, std::ranges::greater_equal{}, key) == std::ranges::end(rows);
}

// Returns the row of `rows` whose key equals `wanted` exactly; absent when
// there is none. `rows` must satisfy keysStrictlyAscend for the same `key`.
template <std::ranges::random_access_range Rows, class Key>
constexpr std::optional<std::ranges::range_value_t<Rows>> findRow(const Rows& rows, std::string_view wanted,
                                                                  Key key) {
  const auto found = std::ranges::lower_bound(rows, wanted, {}, key);
  if (found == std::ranges::end(rows) || std::invoke(key, *found) != wanted) return std::nullopt;
  return *found;
}

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_TABLESEARCH_H_
