// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Subdivision names, from the names engine's Standard style: a subdivision
// is named by its Unicode identifier, the region and the subdivision code
// run together in lower case ("inka").
#include <new>
#include <optional>
#include <string>

#include "names/NamesEngine.h"
#include "platform/Ascii.h"
#include "tongwell/LanguageChoices.h"

namespace tongwell {
namespace {

bool isRegionCode(std::string_view region) {
  return (region.size() == 2 && platform::ascii::all(region, platform::ascii::isAlpha)) ||
         (region.size() == 3 && platform::ascii::all(region, platform::ascii::isDigit));
}

bool isSubdivisionCode(std::string_view subdivision) {
  return !subdivision.empty() && subdivision.size() <= 4 &&
         platform::ascii::all(subdivision, platform::ascii::isAlnum);
}

}  // namespace

std::optional<std::string> subdivisionName(std::string_view region, std::string_view subdivision,
                                           std::string_view displayLanguage) noexcept {
  try {
    if (!isRegionCode(region) || !isSubdivisionCode(subdivision)) return std::nullopt;
    const std::string identifier =
        platform::ascii::lowerCased(std::string(region) + std::string(subdivision));
    const internal::NamesKey key{internal::resolvedDisplayLanguage(displayLanguage),
                                 UDISPCTX_CAPITALIZATION_NONE, UDISPCTX_LENGTH_FULL};
    return internal::namesEngine(key)->subdivisionName(identifier);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace tongwell
