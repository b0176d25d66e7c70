/// @file
/// Language negotiation for servers and applications: reading an
/// Accept-Language header, choosing the one available language to serve with
/// an explanation of the choice, the fallback chain of a translation
/// catalogue, and the user's effective preferred languages.
///
/// These are free functions; none throws (an allocation failure ends the
/// process) and each returns a new value.
#ifndef TONGWELL_NEGOTIATION_H_
#define TONGWELL_NEGOTIATION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tongwell/export.h"

namespace tongwell {

/// One language range of an Accept-Language header and its weight.
struct LanguageRange {
  std::string range;  ///< hyphen form in conventional case ("fr-CH", "zh-Hant-HK"), or "*"
  double weight = 1;  ///< in (0, 1]
  friend bool operator==(const LanguageRange&, const LanguageRange&) = default;
};

/// The bytes of a header that parseAcceptLanguage reads; the rest is ignored.
inline constexpr std::size_t kAcceptLanguageMaxBytes = 8 * 1024;
/// The ranges that parseAcceptLanguage keeps; later ones are ignored.
inline constexpr std::size_t kAcceptLanguageMaxRanges = 64;

/// The ranges of an Accept-Language header, highest weight first and ties in
/// header order, without those of weight 0. Lenient: whitespace around items
/// and parameters, "_" read as "-", any case, empty items, extra weight
/// digits, a missing or empty q value (1) and weights above 1 (1). Malformed
/// ranges and weights skip their item. Reads at most the first
/// kAcceptLanguageMaxBytes bytes (an item cut there is dropped) and keeps the
/// first kAcceptLanguageMaxRanges ranges; linear in the bytes read. Empty for
/// an empty or wholly malformed header.
TONGWELL_API std::vector<LanguageRange> parseAcceptLanguage(std::string_view header) noexcept;

}  // namespace tongwell

#endif  // TONGWELL_NEGOTIATION_H_
