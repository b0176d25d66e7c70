// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Spoken languages of written languages.
//
// Most written languages are spoken as their language code. The
// SpokenLanguages table covers the rest (Portuguese variants, the spoken
// varieties of Chinese); a language finds its row through the matcher, so
// "zh-TW" reaches the row of "zh-Hant-TW".
#include "data/SpokenLanguages.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "identifiers/IdentifierTransforms.h"
#include "languages/LanguageMatching.h"
#include "platform/Services.h"
#include "regions/RegionLanguages.h"
#include "regions/SpokenLanguages.h"

namespace tongwell {
namespace {

// A list that keeps the first occurrence of each string in its place.
class OrderedSet {
 public:
  void add(const std::string& value) {
    if (seen_.insert(value).second) values_.push_back(value);
  }
  void addAll(const StringList& values) {
    for (const std::string& value : values) add(value);
  }
  const StringList& values() const { return values_; }
  StringList take() { return std::move(values_); }

 private:
  std::unordered_set<std::string> seen_;
  StringList values_;
};

StringList tableLanguages() {
  StringList keys;
  for (const data::SpokenLanguagesRow& row : data::spokenLanguages()) keys.emplace_back(row.language());
  return keys;
}

StringList spokenLanguagesOfRow(std::string_view key) {
  StringList spoken;
  // The matcher answers only entries of the available list, so the row exists.
  if (auto row = data::findSpokenLanguages(key)) {
    for (std::string_view language : *row) spoken.emplace_back(language);
  }
  return spoken;
}

// The region written in the identifier; absent when none is.
std::optional<std::string> writtenRegion(const std::string& language) {
  const Locale locale = Locale::localeWithIdentifier(language);
  const std::optional<std::string>& region = locale.regionCode();
  if (!region || region->empty()) return std::nullopt;
  return region;
}

StringSet collectAvailableSpokenLanguages() {
  StringSet spoken;
  for (const std::string& identifier : platform::services().availableLocaleIdentifiers()) {
    const Locale locale = Locale::localeWithIdentifier(identifier);
    for (std::string& language : internal::spokenLanguagesForLanguage(locale.languageIdentifier())) {
      spoken.insert(std::move(language));
    }
  }
  return spoken;
}

}  // namespace

namespace internal {

StringList spokenLanguagesForLanguage(StringArg language) {
  if (!language) return {};
  const Locale locale = Locale::localeWithIdentifier(*language);
  const StringList matched =
      matchedLanguagesFromAvailableLanguages(tableLanguages(), StringList{std::string(*language)});
  if (!matched.empty()) return spokenLanguagesOfRow(matched.front());
  if (const std::optional<std::string>& code = locale.languageCode()) return {*code};
  return {};
}

StringList spokenLanguagesForLanguages(const StringList& languages, bool includeLanguagesForRegion) {
  OrderedSet spoken;
  OrderedSet regions;
  for (const std::string& language : languages) {
    spoken.addAll(spokenLanguagesForLanguage(language));
    if (!includeLanguagesForRegion) continue;
    if (std::optional<std::string> region = writtenRegion(language)) regions.add(*region);
  }
  for (const std::string& region : regions.values()) {
    const OptionalStringList regionLanguages =
        languagesForRegion(region, std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone);
    if (!regionLanguages) continue;
    for (const std::string& regionLanguage : *regionLanguages) {
      if (const OptionalString regional = languageFromLanguage(regionLanguage, region)) {
        spoken.addAll(spokenLanguagesForLanguage(*regional));
      }
    }
  }
  return spoken.take();
}

const StringSet& availableSpokenLanguages() {
  // A function-local static: concurrent first callers wait for the one
  // computation, and the set is only read afterwards.
  static const StringSet available = collectAvailableSpokenLanguages();
  return available;
}

}  // namespace internal
}  // namespace tongwell
