// Identifiers that normalization maps to something other than their
// canonical form ("ks" to "ks-Arab", "zh-TW" to "zh-Hant-TW"). A row that maps
// a key to itself ("cmn", "no") keeps the identifier as written.
//
// Keys are matched by exact, case-sensitive comparison.
#ifndef TONGWELL_DATA_LANGUAGECODEEXCEPTIONS_H_
#define TONGWELL_DATA_LANGUAGECODEEXCEPTIONS_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct LanguageCodeException {
  std::string_view identifier;
  std::string_view normalized;
};

// Every row, in ascending byte order of identifier.
std::span<const LanguageCodeException> languageCodeExceptions();

// Returns the identifier that normalization yields for `identifier`; absent
// when `identifier` is not a key.
std::optional<std::string_view> findLanguageCodeException(std::string_view identifier);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_LANGUAGECODEEXCEPTIONS_H_
