// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Strings of a bundle in the user's global language rather than the running
// program's own.
#ifndef TONGWELL_LANGUAGES_LOCALIZEDSTRINGS_H_
#define TONGWELL_LANGUAGES_LOCALIZEDSTRINGS_H_

#include "tongwell/Bundle.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The string for `key` in the bundle's localization that best serves the
// global language list. Absent for an absent key or a missing string.
OptionalString localizedStringInDeviceLanguageForKey(const Bundle& receiver, StringArg key);

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_LOCALIZEDSTRINGS_H_
