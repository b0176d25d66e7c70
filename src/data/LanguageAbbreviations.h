// Short abbreviations of languages: one part ("DE", "あ") or a language part
// and a region part separated by exactly one space ("EN US").
//
// Keys are normalized language identifiers, matched by exact comparison.
#ifndef TONGWELL_DATA_LANGUAGEABBREVIATIONS_H_
#define TONGWELL_DATA_LANGUAGEABBREVIATIONS_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct LanguageAbbreviation {
  std::string_view language;
  std::string_view abbreviation;  // never empty
};

// Every row, in ascending byte order of language.
std::span<const LanguageAbbreviation> languageAbbreviations();

// Returns the abbreviation of `language`; absent when `language` is not a key.
std::optional<std::string_view> findLanguageAbbreviation(std::string_view language);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_LANGUAGEABBREVIATIONS_H_
