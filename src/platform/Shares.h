// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The population-share queries of the services in one call each: the count,
// a buffer of exactly that size, and the fill.
#ifndef TONGWELL_PLATFORM_SHARES_H_
#define TONGWELL_PLATFORM_SHARES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace tongwell::platform {

// The languages of `region` whose share reaches `minimumShare`, largest
// first. Absent when the services cannot count them (an unknown or malformed
// region, or text with a NUL inside); empty when the entries cannot be read.
std::optional<std::vector<LanguageShare>> languageSharesOfRegion(std::string_view region,
                                                                 double minimumShare);

// The regions of `language` whose share reaches `minimumShare`, largest
// first; absent and empty as for languageSharesOfRegion.
std::optional<std::vector<RegionShare>> regionSharesOfLanguage(std::string_view language,
                                                               double minimumShare);

// A language of a region in canonical hyphen form, and its share.
struct CanonicalShare {
  std::string language;
  double share;
};

// The languages of `region` whose share reaches `minimumShare` as `platform`
// gives them: its share query, largest first, then its canonical form of
// each code in hyphen form; a code without one is left out. Absent and empty
// as for languageSharesOfRegion. The real platform keeps this per region.
std::optional<std::vector<CanonicalShare>> canonicalLanguageSharesOfRegion(const Services& platform,
                                                                           std::string_view region,
                                                                           double minimumShare);

// The NUL-terminated code of an entry as a string.
std::string codeOf(const LanguageShare& entry);
std::string codeOf(const RegionShare& entry);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_SHARES_H_
