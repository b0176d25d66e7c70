// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Conversions between the C interface's values and the library's: C strings
// and lists in, malloc'd strings and tw_strings out. Nothing here throws:
// an allocation failure gives the empty value the header documents.
#ifndef TONGWELL_FACADE_CVALUES_H_
#define TONGWELL_FACADE_CVALUES_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tongwell/tongwell_c.h"
#include "tongwell/types.h"

namespace tongwell::capi {

// The text of a C string argument; absent for NULL.
StringArg argument(const char* text) noexcept;

// The entries of a C list argument, NULL entries skipped; empty for a NULL
// `items`. Throws std::bad_alloc.
std::vector<std::string> listArgument(const char* const* items, size_t count);

// A malloc'd copy of the text; NULL on allocation failure.
char* copied(std::string_view text) noexcept;

// A malloc'd copy, or NULL for absent.
char* copiedOrNull(const std::optional<std::string>& text) noexcept;

// An empty list (absent 0) or an absent one (absent 1).
tw_strings emptyList() noexcept;
tw_strings absentList() noexcept;

// The list copied into malloc'd memory; an empty list on allocation failure.
tw_strings copiedList(const std::vector<std::string>& list) noexcept;

// The list copied, or an absent list.
tw_strings copiedList(const std::optional<std::vector<std::string>>& list) noexcept;

// The set's entries, sorted, copied.
tw_strings copiedSortedSet(const std::unordered_set<std::string>& set) noexcept;

}  // namespace tongwell::capi

#endif  // TONGWELL_FACADE_CVALUES_H_
