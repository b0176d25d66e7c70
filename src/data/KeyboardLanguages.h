// The languages for which keyboards exist, used to narrow region languages.
//
// Entries are handed on exactly as stored: "ff_Adlm" keeps its underscore,
// unlike every other entry.
#ifndef TONGWELL_DATA_KEYBOARDLANGUAGES_H_
#define TONGWELL_DATA_KEYBOARDLANGUAGES_H_

#include <span>
#include <string_view>

namespace tongwell::data {

// Every entry, in the list's order, which is not byte order ("ii" stands
// before "ig").
std::span<const std::string_view> keyboardLanguages();

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_KEYBOARDLANGUAGES_H_
