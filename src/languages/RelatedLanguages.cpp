// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Related languages: the romanized forms of several Indic languages and
// Urdu, and Cantonese for Chinese as used in Hong Kong and Macao.
#include "data/RelatedLanguages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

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
    for (const data::RelatedLanguagesRow& row : data::relatedLanguages()) result.emplace_back(row.language());
    return result;
  }();
  return keys;
}

bool isLatinScript(StringArg language) { return internal::scriptCodeFromLanguage(language) == "Latn"; }

}  // namespace

namespace internal {

StringList relatedLanguagesForLanguage(StringArg language) {
  if (!language) return {};
  const std::optional<std::string> key =
      platform::services().mostPreferredLanguage(relatedLanguageKeys(), {std::string(*language)});
  if (!key) return {};
  const std::optional<data::StringRange> related = data::findRelatedLanguages(*key);
  if (!related || related->empty()) return {};

  const std::optional<std::string> region = platform::writtenRegion(*language);
  platform::UniqueList<std::string> result;
  for (std::string_view relatedLanguage : *related) {
    if (!region || platform::writtenRegion(relatedLanguage)) {
      result.append(std::string(relatedLanguage));
    } else if (OptionalString regional = languageFromLanguage(relatedLanguage, *region)) {
      result.append(std::move(*regional));
    }
  }
  return std::move(result).take();
}

StringList languagesByAddingRelatedLanguagesToLanguages(const OptionalStringList& languages) {
  if (!languages || languages->empty()) return {};
  const std::unordered_set<std::string_view> given(languages->begin(), languages->end());
  platform::UniqueList<std::string> result;
  const bool latinFirst = isLatinScript(languages->front());
  for (const std::string& language : *languages) {
    StringList pending;
    for (std::string& related : relatedLanguagesForLanguage(language)) {
      if (given.count(related) != 0) continue;
      if (latinFirst && isLatinScript(related)) {
        result.append(std::move(related));
      } else {
        pending.push_back(std::move(related));
      }
    }
    result.append(language);
    for (std::string& related : pending) result.append(std::move(related));
  }
  return std::move(result).take();
}

}  // namespace internal
}  // namespace tongwell
