// Related languages: the romanized forms of several Indic languages and
// Urdu, and Cantonese for Chinese as used in Hong Kong and Macao.
#include "data/RelatedLanguages.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "identifiers/IdentifierTransforms.h"
#include "languages/RelatedLanguages.h"
#include "platform/Facilities.h"
#include "platform/LanguageTag.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

// The table's keys in table order, the candidates offered to the matcher;
// attached once and kept for the life of the process.
const StringList& relatedLanguageKeys() {
  static const StringList keys = [] {
    StringList result;
    for (const data::RelatedLanguagesRow& row : data::relatedLanguages()) result.emplace_back(row.language);
    return result;
  }();
  return keys;
}

bool contains(const StringList& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool isLatinScript(StringArg language) { return internal::scriptCodeFromLanguage(language) == "Latn"; }

}  // namespace

StringList internal::relatedLanguagesForLanguage(StringArg language) {
  if (!language) return {};
  const std::optional<std::string> key =
      platform::services().mostPreferredLanguage(relatedLanguageKeys(), {std::string(*language)});
  if (!key) return {};
  const std::optional<std::span<const std::string_view>> related = data::findRelatedLanguages(*key);
  if (!related || related->empty()) return {};

  const std::optional<std::string> region = platform::writtenRegion(*language);
  StringList result;
  for (std::string_view relatedLanguage : *related) {
    if (!region || platform::writtenRegion(relatedLanguage)) {
      platform::appendUnique(result, std::string(relatedLanguage));
    } else if (OptionalString regional = languageFromLanguage(relatedLanguage, *region)) {
      platform::appendUnique(result, *regional);
    }
  }
  return result;
}

StringList internal::languagesByAddingRelatedLanguagesToLanguages(const OptionalStringList& languages) {
  StringList result;
  if (!languages || languages->empty()) return result;
  const bool latinFirst = isLatinScript(languages->front());
  for (const std::string& language : *languages) {
    StringList pending;
    for (const std::string& related : relatedLanguagesForLanguage(language)) {
      if (contains(*languages, related)) continue;
      if (latinFirst && isLatinScript(related)) {
        platform::appendUnique(result, related);
      } else {
        pending.push_back(related);
      }
    }
    platform::appendUnique(result, language);
    for (const std::string& related : pending) platform::appendUnique(result, related);
  }
  return result;
}

}  // namespace tongwell
