// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Spoken languages of written languages, optionally with the languages of
// the regions they name.
#ifndef TONGWELL_REGIONS_SPOKENLANGUAGES_H_
#define TONGWELL_REGIONS_SPOKENLANGUAGES_H_

#include "tongwell/types.h"

namespace tongwell::internal {

// The spoken languages of a written language: its table row found through
// the matcher, else its language code; empty for absent.
StringList spokenLanguagesForLanguage(StringArg language);

// The spoken languages of every language in order, then, when asked, those
// of the languages of each region the list names; no duplicates.
StringList spokenLanguagesForLanguages(const StringList& languages, bool includeLanguagesForRegion);

// The spoken languages of every locale the platform offers, computed once.
const StringSet& availableSpokenLanguages();

}  // namespace tongwell::internal

#endif  // TONGWELL_REGIONS_SPOKENLANGUAGES_H_
