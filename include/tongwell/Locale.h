// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// A locale value: an immutable identifier with the subtags written in it.
///
/// A Locale is made from an identifier in either separator form ("en_US",
/// "en-US", "ar_EG@numbers=latn"). Its accessors report what the identifier
/// says; nothing is inferred (the region of "fr" is absent, not "FR").
#ifndef TONGWELL_LOCALE_H_
#define TONGWELL_LOCALE_H_

#include <optional>
#include <string>
#include <string_view>

#include "tongwell/export.h"

namespace tongwell {

/// An immutable locale value made from an identifier.
class TONGWELL_API Locale {
 public:
  /// Makes a locale from an identifier in underscore or hyphen form. Any text
  /// is accepted; malformed text yields a locale whose subtags are absent.
  explicit Locale(std::string_view identifier);

  /// The same as the constructor, under the platform's name.
  static Locale localeWithIdentifier(std::string_view identifier) { return Locale(identifier); }

  /// The underscore form with keywords after an at sign ("ar_EG@numbers=latn").
  const std::string& identifier() const { return identifier_; }

  /// The hyphen form without keywords ("en-US" for "en_US@calendar=japanese").
  const std::string& languageIdentifier() const { return languageIdentifier_; }

  /// The language subtag in lower case; absent when none is written.
  const std::optional<std::string>& languageCode() const { return languageCode_; }

  /// The script subtag ("Hant"); absent when none is written.
  const std::optional<std::string>& scriptCode() const { return scriptCode_; }

  /// The region subtag ("TW", "419"); absent when none is written.
  const std::optional<std::string>& regionCode() const { return regionCode_; }

  /// Locales are equal when their identifiers are.
  friend bool operator==(const Locale& a, const Locale& b) { return a.identifier_ == b.identifier_; }

 private:
  std::string identifier_;
  std::string languageIdentifier_;
  std::optional<std::string> languageCode_;
  std::optional<std::string> scriptCode_;
  std::optional<std::string> regionCode_;
};

}  // namespace tongwell

#endif  // TONGWELL_LOCALE_H_
