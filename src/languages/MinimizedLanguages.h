// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Reduction of a user's language list to a short list drawn from the
// MinimizedLanguages vocabulary, beside the device's language.
#ifndef TONGWELL_LANGUAGES_MINIMIZEDLANGUAGES_H_
#define TONGWELL_LANGUAGES_MINIMIZEDLANGUAGES_H_

#include "tongwell/types.h"

namespace tongwell::internal {

// The user's best vocabulary entry, its base, the device language's entry
// and its base, without duplicates. Empty for an absent or empty list; the
// list itself without duplicates (and a fault message) when a step fails.
StringList minimizedLanguagesFromLanguages(const OptionalStringList& languages);

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_MINIMIZEDLANGUAGES_H_
