// Display names for devices of the Marigold regional edition, consulted before
// the general override table. Same shape as LanguageNameOverrides.h.
#ifndef TONGWELL_DATA_LANGUAGENAMEOVERRIDES_MARIGOLD_H_
#define TONGWELL_DATA_LANGUAGENAMEOVERRIDES_MARIGOLD_H_

#include <optional>
#include <span>
#include <string_view>

#include "data/LanguageNameOverrides.h"

namespace tongwell::data {

// Every row of the Marigold table, in ascending byte order of language.
std::span<const LanguageNameOverrideRow> marigoldLanguageNameOverrides();

// Returns the entries of `language` in the Marigold table; absent when
// `language` is not a key (exact comparison). Search the entries with
// findLanguageNameOverride().
std::optional<std::span<const LanguageNameOverride>> findMarigoldLanguageNameOverrides(
    std::string_view language);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_LANGUAGENAMEOVERRIDES_MARIGOLD_H_
