// Written languages whose spoken languages are not simply their language
// code: Portuguese keeps its regional variants, and Chinese maps to Mandarin,
// Cantonese and Wu.
#ifndef TONGWELL_DATA_SPOKENLANGUAGES_H_
#define TONGWELL_DATA_SPOKENLANGUAGES_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct SpokenLanguagesRow {
  std::string_view language;
  std::span<const std::string_view> spoken;  // in stored order, never empty
};

// Every row, in stored order: the order in which the keys are offered to the
// matcher. Stored order is also ascending byte order of language, which the
// lookup relies on.
std::span<const SpokenLanguagesRow> spokenLanguages();

// Returns the spoken languages of `language` in stored order; absent when
// `language` is not a key (exact comparison).
std::optional<std::span<const std::string_view>> findSpokenLanguages(std::string_view language);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_SPOKENLANGUAGES_H_
