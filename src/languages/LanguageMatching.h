// Matching available languages to preferred ones: what the public operation
// and the kept matcher share.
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

// The matcher's choices (`chosen[i]` for `preferred[i]`) that serve their
// preference's language, each once, in the order of the preferences.
StringList servingChoices(const StringList& preferred, const std::vector<std::optional<std::string>>& chosen);

}  // namespace tongwell::internal

#endif  // TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_
