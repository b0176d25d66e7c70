// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Languages that speakers of a language commonly also read.
#ifndef TONGWELL_LANGUAGES_RELATEDLANGUAGES_H_
#define TONGWELL_LANGUAGES_RELATEDLANGUAGES_H_

#include "tongwell/types.h"

namespace tongwell::internal {

// The related languages of `language`, carrying its region where it has
// one; empty for an absent language or one without a row.
StringList relatedLanguagesForLanguage(StringArg language);

// The list with each language's related languages added beside it (Latin
// ones first when the first language is written in Latin), no duplicates.
StringList languagesByAddingRelatedLanguagesToLanguages(const OptionalStringList& languages);

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_RELATEDLANGUAGES_H_
