// The library's supported languages, each with its exemplar string: one to
// four characters typical of the language's writing ("A", "Б", "あア児竃").
//
// Keys are language identifiers in hyphen form, matched by exact,
// case-sensitive comparison. The table is constant and shared by all threads.
#ifndef TONGWELL_DATA_LANGUAGEEXEMPLARS_H_
#define TONGWELL_DATA_LANGUAGEEXEMPLARS_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct LanguageExemplar {
  std::string_view language;
  std::string_view exemplar;  // never empty
};

// Every row, in ascending byte order of language.
std::span<const LanguageExemplar> languageExemplars();

// Returns the exemplar of `language`; absent when `language` is not a key.
std::optional<std::string_view> findLanguageExemplar(std::string_view language);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_LANGUAGEEXEMPLARS_H_
