// Which available languages serve a list of preferred languages. The
// platform's matcher picks the best candidate for each preferred language,
// all of them in one ask; its pick counts only when it shares the language,
// or a parent relation links the two languages, so the matcher's fallback
// answers are dropped.
#include "languages/LanguageMatching.h"

#include <algorithm>
#include <string>

#include "identifiers/LikelySubtags.h"
#include "platform/Services.h"

namespace tongwell::internal {
namespace {

std::optional<std::string> languageCode(const std::string& identifier) {
  std::string language = platform::services().componentsFromIdentifier(identifier).language;
  if (language.empty()) return std::nullopt;
  return language;
}

bool servesLanguage(const std::string& preferredLanguage, const std::string& matchedLanguage) {
  return preferredLanguage == matchedLanguage ||
         parentLocaleIdentifierForIdentifier(matchedLanguage) == preferredLanguage ||
         parentLocaleIdentifierForIdentifier(preferredLanguage) == matchedLanguage;
}

}  // namespace

StringList servingChoices(const StringList& preferred,
                          const std::vector<std::optional<std::string>>& chosen) {
  StringList result;
  for (size_t i = 0; i < preferred.size() && i < chosen.size(); ++i) {
    if (!chosen[i]) continue;
    const std::string& match = *chosen[i];
    const std::optional<std::string> preferredLanguage = languageCode(preferred[i]);
    const std::optional<std::string> matchedLanguage = languageCode(match);
    if (!preferredLanguage || !matchedLanguage) continue;
    if (!servesLanguage(*preferredLanguage, *matchedLanguage)) continue;
    if (std::find(result.begin(), result.end(), match) == result.end()) result.push_back(match);
  }
  return result;
}

StringList matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                  const OptionalStringList& preferred) {
  if (!preferred || preferred->empty()) return {};
  StringList candidates{kNoLanguage};
  if (available) candidates.insert(candidates.end(), available->begin(), available->end());
  return servingChoices(*preferred, platform::services().bestLocalizationForEach(candidates, *preferred));
}

}  // namespace tongwell::internal
