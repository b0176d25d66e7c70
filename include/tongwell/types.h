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

/// A string argument that may be absent.
using StringArg = std::optional<std::string_view>;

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
