// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Short abbreviations of languages for places with room for a few characters.
//
// The table gives most of them; a language without a row borrows its base
// language's row, and failing that its upper-cased ISO 639 code. Minimizing
// then shortens "EN US" to "EN" wherever "EN" alone is unambiguous in the list.
#include "data/LanguageAbbreviations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "identifiers/IdentifierTransforms.h"
#include "identifiers/Normalization.h"
#include "platform/Ascii.h"
#include "platform/Services.h"
#include "presentation/LanguageAbbreviations.h"

namespace tongwell {
namespace {

constexpr char kPartSeparator = ' ';

// The ISO language codes, read from the platform once per call and only
// when a language needs them.
class IsoLanguageCodes {
 public:
  bool contains(const std::string& code) {
    if (!codes_) {
      const std::vector<std::string> all = platform::services().isoLanguageCodes();
      codes_.emplace(all.begin(), all.end());
    }
    return codes_->count(code) != 0;
  }

 private:
  std::optional<std::unordered_set<std::string>> codes_;
};

// The abbreviation table by language, built once. Callers abbreviate whole
// lists of languages, and one hash of a short key costs a fraction of the
// string comparisons of a binary search over the table.
const std::string_view* tableAbbreviation(std::string_view language) {
  using Index = std::unordered_map<std::string_view, std::string_view>;
  static const Index* const index = [] {
    auto* rows = new Index;
    for (const data::LanguageAbbreviation& row : data::languageAbbreviations())
      rows->emplace(row.language(), row.abbreviation());
    return rows;
  }();
  const auto found = index->find(language);
  return found != index->end() ? &found->second : nullptr;
}

std::string abbreviationForLanguage(const std::string& language, IsoLanguageCodes& isoCodes) {
  const std::optional<std::string> normalized = internal::normalizedLanguageIdentifierFromString(language);
  if (!normalized) return {};
  if (const std::string_view* row = tableAbbreviation(*normalized)) return std::string(*row);
  if (const OptionalString base = internal::baseLanguageFromLanguage(*normalized)) {
    if (const std::string_view* row = tableAbbreviation(*base)) return std::string(*row);
  }
  const Locale locale = Locale::localeWithIdentifier(*normalized);
  const std::optional<std::string>& code = locale.languageCode();
  if (code && isoCodes.contains(*code)) return platform::ascii::upperCased(*code);
  return {};
}

// The text before the first space; the whole abbreviation when it has none.
std::string_view firstPart(std::string_view abbreviation) {
  return abbreviation.substr(0, abbreviation.find(kPartSeparator));
}

// Keeps the full form of every abbreviation whose first part occurs more than
// once in the list and shortens the others, in place, to their first part.
// The decisions are all taken before any string changes: the counting map
// views the strings, and each abbreviation keeps a pointer to its part's
// entry, so that every part is hashed once.
void shortenUnambiguousVariants(StringList& abbreviations) {
  // The counting lives on the stack for lists of the usual sizes; a longer
  // list continues on the heap, never in the host's default resource.
  std::array<std::byte, 16 * 1024> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size(), std::pmr::new_delete_resource());
  std::pmr::unordered_map<std::string_view, bool> repeated(&arena);  // first part -> seen more than once
  std::pmr::vector<const bool*> partRepeated(&arena);
  partRepeated.reserve(abbreviations.size());
  for (const std::string& abbreviation : abbreviations) {
    const auto [entry, first] = repeated.try_emplace(firstPart(abbreviation), false);
    if (!first) entry->second = true;
    partRepeated.push_back(&entry->second);
  }
  for (size_t i = 0; i < abbreviations.size(); ++i) {
    if (!*partRepeated[i]) abbreviations[i].resize(firstPart(abbreviations[i]).size());
  }
}

}  // namespace

namespace internal {

StringList abbreviationsForLanguages(const StringList& languages, bool minimizeVariants) {
  IsoLanguageCodes isoCodes;
  StringList abbreviations;
  abbreviations.reserve(languages.size());
  for (const std::string& language : languages)
    abbreviations.push_back(abbreviationForLanguage(language, isoCodes));
  if (minimizeVariants) shortenUnambiguousVariants(abbreviations);
  return abbreviations;
}

}  // namespace internal
}  // namespace tongwell
