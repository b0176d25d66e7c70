// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "facade/CValues.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tongwell::capi {

// Values leave for C as deep copies: a list becomes one calloc'd array of separately malloc'd
// strings, each made by copied(). A failed allocation yields emptyList(), so a caller cannot tell
// it from a list that is really empty.
StringArg argument(const char* text) noexcept { return StringArg(text); }

std::vector<std::string> listArgument(const char* const* items, size_t count) {
  std::vector<std::string> list;
  if (items == nullptr) return list;
  list.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    if (items[i] != nullptr) list.emplace_back(items[i]);
  }
  return list;
}

char* copied(std::string_view text) noexcept {
  // The extra byte holds the terminator, since a string_view need not end in one.
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

char* copiedOrNull(const std::optional<std::string>& text) noexcept { return text ? copied(*text) : nullptr; }

tw_strings emptyList() noexcept { return tw_strings{0, nullptr, 0}; }

tw_strings absentList() noexcept { return tw_strings{0, nullptr, 1}; }

tw_strings copiedList(const std::vector<std::string>& list) noexcept {
  tw_strings result = emptyList();
  // Returning early avoids calloc with size zero, which may give null or a unique pointer.
  if (list.empty()) return result;
  result.items = static_cast<char**>(std::calloc(list.size(), sizeof(char*)));
  if (result.items == nullptr) return emptyList();
  for (const std::string& entry : list) {
    char* copy = copied(entry);
    if (copy == nullptr) {
      // count covers only finished copies: if the third fails, it is 2 and both are released with
      // the array.
      tw_strings_free(&result);
      return emptyList();
    }
    result.items[result.count++] = copy;
  }
  return result;
}

tw_strings copiedList(const std::optional<std::vector<std::string>>& list) noexcept {
  return list ? copiedList(*list) : absentList();
}

tw_strings copiedSortedSet(const std::unordered_set<std::string>& set) noexcept {
  try {
    // Sorting makes the output independent of hash order. Building the vector can throw, which
    // would terminate the program if it left this noexcept function.
    std::vector<std::string> sorted(set.begin(), set.end());
    std::sort(sorted.begin(), sorted.end());
    return copiedList(sorted);
  } catch (const std::bad_alloc&) {
    return emptyList();
  }
}

}  // namespace tongwell::capi
