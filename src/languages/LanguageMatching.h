// Which available languages serve a list of preferred languages.
#ifndef TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_
#define TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_

#include "tongwell/types.h"

namespace tongwell::internal {

// For each preference in order, the available entry the matcher picks for
// it when that entry shares its language (or a parent links the two),
// without duplicates. Empty when `preferred` is absent.
StringList matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                  const OptionalStringList& preferred);

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_
