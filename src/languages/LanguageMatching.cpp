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

// The code for no linguistic content: it stands first among the candidates
// so that a matcher that serves nothing has something harmless to answer.
constexpr const char* kNoLanguage = "zxx";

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

StringList internal::matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                            const OptionalStringList& preferred) {
  StringList result;
  if (!preferred) return result;
  StringList candidates{kNoLanguage};
  if (available) candidates.insert(candidates.end(), available->begin(), available->end());

  const platform::Services& platform = platform::services();
  for (const std::string& preference : *preferred) {
    const StringList chosen = platform.preferredLocalizations(candidates, {preference});
    if (chosen.empty()) continue;
    const std::string& match = chosen.front();
    const std::optional<std::string> preferredLanguage = languageCode(preference);
    const std::optional<std::string> matchedLanguage = languageCode(match);
    if (!preferredLanguage || !matchedLanguage) continue;
    if (!servesLanguage(*preferredLanguage, *matchedLanguage)) continue;
    if (std::find(result.begin(), result.end(), match) == result.end()) result.push_back(match);
  }
  return result;
}

}  // namespace tongwell
