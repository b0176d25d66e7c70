// Display names that the library supplies itself, ahead of ICU's: the names
// of many languages in their own language, of Mandarin Chinese in several
// display languages, of the Sami languages and of Rejang.
//
// A row is keyed by the normalized identifier of the language named; its
// entries are keyed by display language. Rows and entries ascend in byte
// order of their keys, and the entry order is the order in which display
// languages are offered to the matcher. The Marigold edition's own table
// (LanguageNameOverrides_Marigold.h) has the same shape.
#ifndef TONGWELL_DATA_LANGUAGENAMEOVERRIDES_H_
#define TONGWELL_DATA_LANGUAGENAMEOVERRIDES_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct LanguageNameOverride {
  std::string_view displayLanguage;
  std::string_view name;  // returned exactly as stored
};

struct LanguageNameOverrideRow {
  std::string_view language;
  std::span<const LanguageNameOverride> names;  // ascending displayLanguage, never empty
};

// Every row of the general table, in ascending byte order of language.
std::span<const LanguageNameOverrideRow> languageNameOverrides();

// Returns the entries of `language` in the general table; absent when
// `language` is not a key (exact comparison).
std::optional<std::span<const LanguageNameOverride>> findLanguageNameOverrides(std::string_view language);

// Returns the name that `names` (a row's entries, of either table) holds for
// `displayLanguage`; absent when the row has no such entry.
std::optional<std::string_view> findLanguageNameOverride(std::span<const LanguageNameOverride> names,
                                                         std::string_view displayLanguage);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_LANGUAGENAMEOVERRIDES_H_
