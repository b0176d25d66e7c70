// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Language and locale identifiers: the form the library's tables use as
/// keys, likely-subtag expansion and minimization, and parent locales.
///
/// These are free functions; none throws and each returns a new value. An
/// allocation failure gives the empty string.
#ifndef TONGWELL_LANGUAGEIDENTIFIERS_H_
#define TONGWELL_LANGUAGEIDENTIFIERS_H_

#include <string>
#include <string_view>

#include "tongwell/export.h"

namespace tongwell {

/// The identifier in the library's key form: a supported language as given,
/// else the library's own answer for it or its canonical form, else the
/// canonical form ("iw" gives "he", "zh-TW" "zh-Hant-TW"). The identifier
/// unchanged when it cannot be canonicalized.
TONGWELL_API std::string normalizedLanguageIdentifier(std::string_view identifier) noexcept;

/// The identifier expanded by its likely subtags, in underscore form ("en"
/// gives "en_Latn_US", "zh-TW" "zh_Hant_TW"). The identifier unchanged when
/// it cannot be expanded (malformed, or 157 bytes or more).
TONGWELL_API std::string addLikelySubtags(std::string_view identifier) noexcept;

/// The identifier without its likely subtags but with the region it was
/// given, in underscore form ("en_Latn_US" gives "en_US", "sr_Latn_RS" stays
/// "sr_Latn_RS"). The identifier unchanged when it cannot be minimized.
TONGWELL_API std::string minimizeSubtags(std::string_view identifier) noexcept;

/// The parent locale of an identifier in hyphen form ("en-AU" gives
/// "en-001", "nb" "no", "fr" "root"). "root" as well when the identifier has
/// no other parent or cannot be read.
TONGWELL_API std::string parentLocale(std::string_view identifier) noexcept;

}  // namespace tongwell

#endif  // TONGWELL_LANGUAGEIDENTIFIERS_H_
