// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Value types shared by the whole public API.
///
/// Absent is std::nullopt and is always distinct from an empty string or an
/// empty list. String arguments are taken as StringArg so that a caller can
/// pass a literal, a std::string, a std::string_view or std::nullopt.
#ifndef TONGWELL_TYPES_H_
#define TONGWELL_TYPES_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tongwell {

/// A language identifier in hyphen form ("zh-Hant-TW").
using LanguageIdentifier = std::string;

/// A string argument that may be absent: a literal, a `const char*`, a
/// std::string, a std::string_view, an optional string or std::nullopt. A
/// null `const char*` is absent, never read. The argument only views the
/// caller's text for the duration of the call.
class StringArg : public std::optional<std::string_view> {
 public:
  /// Absent.
  constexpr StringArg() noexcept = default;
  /// Absent.
  constexpr StringArg(std::nullopt_t) noexcept {}
  /// The text up to its NUL; absent for a null pointer.
  constexpr StringArg(const char* text) noexcept {
    if (text != nullptr) emplace(text);
  }
  /// The viewed text.
  constexpr StringArg(std::string_view text) noexcept : std::optional<std::string_view>(text) {}
  /// The string's text.
  StringArg(const std::string& text) noexcept : std::optional<std::string_view>(std::string_view(text)) {}
  /// The viewed text, or absent.
  constexpr StringArg(const std::optional<std::string_view>& text) noexcept
      : std::optional<std::string_view>(text) {}
  /// The string's text, or absent.
  StringArg(const std::optional<std::string>& text) noexcept {
    if (text) emplace(*text);
  }
};

/// A string result that may be absent.
using OptionalString = std::optional<std::string>;

/// An ordered list of strings, free of duplicates where an operation says so.
using StringList = std::vector<std::string>;

/// A list result or argument that may be absent.
using OptionalStringList = std::optional<StringList>;

/// An unordered set of strings.
using StringSet = std::unordered_set<std::string>;

}  // namespace tongwell

#endif  // TONGWELL_TYPES_H_
