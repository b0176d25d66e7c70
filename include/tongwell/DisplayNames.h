// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Language names at a chosen length, in any display language.
///
/// A free function; it never throws. An allocation failure gives the empty
/// string.
#ifndef TONGWELL_DISPLAYNAMES_H_
#define TONGWELL_DISPLAYNAMES_H_

#include <string>
#include <string_view>

#include "tongwell/Codes.h"
#include "tongwell/export.h"

namespace tongwell {

/// The name of `language` in `displayLanguage` (the host application's first
/// localization when empty), capitalized for `context` and at `length`, as
/// TongwellExtensions::displayNameForLanguage gives it at full length: the
/// library's override names exactly as stored, else ICU's. `language`
/// exactly as passed when nothing names it.
TONGWELL_API std::string languageDisplayName(std::string_view language, std::string_view displayLanguage,
                                             DisplayNameContext context = DisplayNameContextListOrMenu,
                                             DisplayNameLength length = DisplayNameLengthFull) noexcept;

}  // namespace tongwell

#endif  // TONGWELL_DISPLAYNAMES_H_
