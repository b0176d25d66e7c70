// Which available languages serve a list of preferred languages. The
// platform's matcher picks the best candidate for each preferred language;
// its pick counts only when it shares the language, or a parent relation
// links the two languages, so the matcher's fallback answers are dropped.
#include "languages/LanguageMatching.h"

#include <algorithm>
#include <string>

#include "identifiers/LikelySubtags.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

std::optional<std::string> languageCode(const std::string& identifier) {
  std::string language = platform::services().componentsFromIdentifier(identifier).language;
  if (language.empty()) return std::nullopt;
  return language;
}

bool servesLanguage(const std::string& preferredLanguage, const std::string& matchedLanguage) {
  return preferredLanguage == matchedLanguage ||
         internal::parentLocaleIdentifierForIdentifier(matchedLanguage) == preferredLanguage ||
         internal::parentLocaleIdentifierForIdentifier(preferredLanguage) == matchedLanguage;
}

}  // namespace

StringList internal::matchingCandidates(const StringList& available) {
  StringList candidates{kNoLanguage};
  candidates.insert(candidates.end(), available.begin(), available.end());
  return candidates;
}

std::optional<std::string> internal::servingCandidate(const StringList& candidates,
                                                      const std::string& preference) {
  const StringList chosen = platform::services().preferredLocalizations(candidates, {preference});
  if (chosen.empty()) return std::nullopt;
  const std::string& match = chosen.front();
  const std::optional<std::string> preferredLanguage = languageCode(preference);
  const std::optional<std::string> matchedLanguage = languageCode(match);
  if (!preferredLanguage || !matchedLanguage) return std::nullopt;
  if (!servesLanguage(*preferredLanguage, *matchedLanguage)) return std::nullopt;
  return match;
}

StringList internal::matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                            const OptionalStringList& preferred) {
  StringList result;
  if (!preferred) return result;
  const StringList candidates = matchingCandidates(available.value_or(StringList{}));
  for (const std::string& preference : *preferred) {
    const std::optional<std::string> match = servingCandidate(candidates, preference);
    if (match && std::find(result.begin(), result.end(), *match) == result.end()) result.push_back(*match);
  }
  return result;
}

}  // namespace tongwell
