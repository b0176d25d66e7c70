// The fixed vocabulary that a user's language list is reduced to: distinct
// language identifiers in hyphen form, one or more per language.
#ifndef TONGWELL_DATA_MINIMIZEDLANGUAGES_H_
#define TONGWELL_DATA_MINIMIZEDLANGUAGES_H_

#include <span>
#include <string_view>

namespace tongwell::data {

// Every entry, in the list's fixed order. The order is the one handed to the
// localization matcher and is not byte order (sr-RS stands before sr-Latn).
std::span<const std::string_view> minimizedLanguages();

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_MINIMIZEDLANGUAGES_H_
