// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Short abbreviations of languages for places with room for a few characters.
#ifndef TONGWELL_PRESENTATION_LANGUAGEABBREVIATIONS_H_
#define TONGWELL_PRESENTATION_LANGUAGEABBREVIATIONS_H_

#include "tongwell/types.h"

namespace tongwell::internal {

// One abbreviation per language, in order ("EN US"; "" when none is known);
// with `minimizeVariants`, each shortened to its first part where that part
// is unambiguous in the list.
StringList abbreviationsForLanguages(const StringList& languages, bool minimizeVariants);

}  // namespace tongwell::internal

#endif  // TONGWELL_PRESENTATION_LANGUAGEABBREVIATIONS_H_
