// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Which available languages serve preferred languages: the candidate the
// platform's matcher picks for a preference, counted only when the two share
// their language or a parent relation links them. Every operation that
// matches languages goes through here, so that they never disagree on what
// serves what.
#ifndef TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_
#define TONGWELL_LANGUAGES_LANGUAGEMATCHING_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tongwell/types.h"

namespace tongwell::internal {

// The code for no linguistic content. It stands first among the candidates
// so that a matcher that serves nothing has something harmless to answer.
inline constexpr const char* kNoLanguage = "zxx";

// The candidates for matching: kNoLanguage, then `available` in its order.
StringList matchingCandidates(const StringList& available);

// Whether the matcher's pick `match` for `preference` counts: the two have
// the same language, or one linked to it as parent or child (nb and no).
bool servesPreference(std::string_view preference, std::string_view match);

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
