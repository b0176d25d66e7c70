// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The identifier operations of the public API, forwarding to the identifiers
// layer. A present argument always has an answer there, so the absent case
// of the internal operations never reaches the caller.
#include "tongwell/LanguageIdentifiers.h"

#include "facade/Guarded.h"
#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"

namespace tongwell {

std::string normalizedLanguageIdentifier(std::string_view identifier) noexcept {
  return internal::guarded(
      [&] { return internal::normalizedLanguageIdentifierFromString(identifier).value_or(std::string()); });
}

std::string addLikelySubtags(std::string_view identifier) noexcept {
  return internal::guarded(
      [&] { return internal::addLikelySubtagsForLocaleIdentifier(identifier).value_or(std::string()); });
}

std::string minimizeSubtags(std::string_view identifier) noexcept {
  return internal::guarded(
      [&] { return internal::minimizeSubtagsForLocaleIdentifier(identifier).value_or(std::string()); });
}

std::string parentLocale(std::string_view identifier) noexcept {
  return internal::guarded([&] { return internal::parentLocaleIdentifierForIdentifier(identifier); });
}

}  // namespace tongwell
