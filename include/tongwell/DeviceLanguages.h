// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// What the device offers: the user's stored language list, the languages in
/// which the platform is localized, and the languages that have keyboards.
///
/// These are free functions; none throws and each returns a new list. An
/// allocation failure gives the empty list.
#ifndef TONGWELL_DEVICELANGUAGES_H_
#define TONGWELL_DEVICELANGUAGES_H_

#include <string>
#include <vector>

#include "tongwell/export.h"

namespace tongwell {

/// The user's stored language list, most preferred first: the user's own
/// value, else the host-wide value, else the one-element list of
/// LQBackstopLanguage. Read anew on every call; empty only when memory runs
/// out. userLanguages (Negotiation.h) puts the environment first.
TONGWELL_API std::vector<std::string> globalPreferredLanguages() noexcept;

/// The localizations of the platform's own bundle in hyphen form, without
/// repeats; read once per process. Empty when the platform has none.
TONGWELL_API std::vector<std::string> deviceLanguages() noexcept;

/// The languages for which keyboards exist, in the library's table order and
/// as stored there ("ff_Adlm" keeps its underscore).
TONGWELL_API std::vector<std::string> keyboardLanguages() noexcept;

}  // namespace tongwell

#endif  // TONGWELL_DEVICELANGUAGES_H_
