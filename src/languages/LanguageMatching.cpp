// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Which available languages serve a list of preferred languages. The
// platform's matcher picks the best candidate for each preferred language;
// its pick counts only when it shares the language (as written, or after
// alias canonicalization), or a parent relation links the two languages, so
// the matcher's fallback answers are dropped.
#include "languages/LanguageMatching.h"

#include <algorithm>
#include <span>
#include <string>

#include "identifiers/LikelySubtags.h"
#include "platform/MatcherEngine.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

std::optional<std::string> languageCode(std::string_view identifier) {
  std::string language = platform::services().languageOfIdentifier(identifier);
  if (language.empty()) return std::nullopt;
  return language;
}

// The language code after alias canonicalization (iw -> "he", mo -> "ro",
// tl -> "fil", sh -> "sr", cmn -> "zh"); absent when there is none.
std::optional<std::string> canonicalLanguageCode(std::string_view identifier) {
  const std::optional<std::string> canonical = platform::services().canonicalLanguageIdentifier(identifier);
  return canonical ? languageCode(*canonical) : std::nullopt;
}

bool servesLanguage(const std::string& preferredLanguage, const std::string& matchedLanguage) {
  return preferredLanguage == matchedLanguage ||
         internal::parentLocaleIdentifierForIdentifier(matchedLanguage) == preferredLanguage ||
         internal::parentLocaleIdentifierForIdentifier(preferredLanguage) == matchedLanguage;
}

}  // namespace

namespace internal {

bool servesPreference(std::string_view preference, std::string_view match) {
  // The matcher's usual answer to a preference the list holds as written.
  if (preference == match) return languageCode(preference).has_value();
  const std::optional<std::string> preferredLanguage = languageCode(preference);
  const std::optional<std::string> matchedLanguage = languageCode(match);
  if (!preferredLanguage || !matchedLanguage) return false;
  if (servesLanguage(*preferredLanguage, *matchedLanguage)) return true;
  // The matcher treats a deprecated or macrolanguage code and its
  // replacement as one language and answers the available list's own
  // spelling: he is served by iw, mo by ro.
  const std::optional<std::string> preferredCanonical = canonicalLanguageCode(preference);
  const std::optional<std::string> matchedCanonical = canonicalLanguageCode(match);
  return preferredCanonical && matchedCanonical && servesLanguage(*preferredCanonical, *matchedCanonical);
}

StringList matchingCandidates(const StringList& available) {
  StringList candidates{kNoLanguage};
  candidates.insert(candidates.end(), available.begin(), available.end());
  return candidates;
}

StringList servingChoices(const StringList& preferred,
                          const std::vector<std::optional<std::string>>& chosen) {
  StringList result;
  // Each choice gives at most one entry.
  result.reserve(std::min(preferred.size(), chosen.size()));
  for (size_t i = 0; i < preferred.size() && i < chosen.size(); ++i) {
    if (!chosen[i] || !internal::servesPreference(preferred[i], *chosen[i])) continue;
    if (std::find(result.begin(), result.end(), *chosen[i]) == result.end()) result.push_back(*chosen[i]);
  }
  return result;
}

// The platform answers every preference in one ask, over the candidates of
// matchingCandidates without copying the caller's list into them.
StringList matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                  const OptionalStringList& preferred) {
  if (!preferred || preferred->empty()) return {};
  const std::span<const std::string> list =
      available ? std::span(*available) : std::span<const std::string>();
  return servingChoices(*preferred, platform::services().bestLocalizationForEach(
                                        platform::EntryList(kNoLanguage, list), *preferred));
}

}  // namespace internal
}  // namespace tongwell
