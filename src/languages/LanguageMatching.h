// Which available languages serve a list of preferred languages.
#ifndef TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_
#define TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_

#include <optional>
#include <string>
#include <vector>

#include "tongwell/types.h"

namespace tongwell::internal {

// The code for no linguistic content: it stands first among the candidates
// so that a matcher that serves nothing has something harmless to answer.
inline constexpr const char* kNoLanguage = "zxx";

// For each preference in order, the available entry the matcher picks for
// it when that entry shares its language (or a parent links the two),
// without duplicates. Empty when `preferred` is absent.
StringList matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                  const OptionalStringList& preferred);

// The matcher's choices (`chosen[i]` for `preferred[i]`) that serve their
// preference's language, each once, in the order of the preferences.
StringList servingChoices(const StringList& preferred, const std::vector<std::optional<std::string>>& chosen);

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_
