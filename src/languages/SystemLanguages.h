// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The user's global language list and the languages in which the platform
// itself is localized.
#ifndef TONGWELL_LANGUAGES_SYSTEMLANGUAGES_H_
#define TONGWELL_LANGUAGES_SYSTEMLANGUAGES_H_

#include <string>

#include "tongwell/types.h"

namespace tongwell::internal {

// The user's languages as stored under "FerrowLanguages", most preferred
// first: the user's own value, else the host-wide value, else the one-element
// list of LQBackstopLanguage. Read anew on every call; never empty.
StringList globalPreferredLanguages();

// The localizations of the platform's own bundle in hyphen form, without
// duplicates. Computed at the first call in the process (once, whatever the
// number of threads making it) and never refreshed; may be empty.
const StringList& deviceLanguages();

// The device's language as the platform reports it.
std::string deviceLanguage();

// The base languages of the system's languages, without duplicates;
// computed at the first call in the process.
const StringList& baseSystemLanguages();

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_SYSTEMLANGUAGES_H_
