// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The ranking of carousel items by language. It keeps no state: each call
// asks the platform's matcher pass after pass which of the remaining
// identifiers best serve one fixed preference list, until none serves any.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Services.h"
#include "regions/RegionLanguages.h"
#include "tongwell/LQLanguageCarousel.h"

namespace tongwell {
namespace {

using ItemList = LQLanguageCarousel::ItemList;

// The ranking's preconditions do not stop it: each failure is logged as a
// failed assertion and the ranking goes on with its fallback.
void reportFailedAssertion(std::string_view condition) {
  std::string message = "Assertion failure: \"";
  message += condition;
  message += "\" in LQLanguageCarousel::rankedItemsFromItems (file LQLanguageCarousel)";
  platform::services().faultLog(message);
}

// Preferred languages, then the region's languages, then the system
// languages; entries in more than one part stay in each.
StringList preferenceList(const StringList& systemLanguages, const OptionalStringList& preferredLanguages,
                          StringArg region) {
  StringList preferences;
  if (preferredLanguages) preferences = *preferredLanguages;
  if (region && !region->empty()) {
    const OptionalStringList regionLanguages = internal::languagesForRegion(
        region, std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone);
    if (regionLanguages)
      preferences.insert(preferences.end(), regionLanguages->begin(), regionLanguages->end());
  }
  preferences.insert(preferences.end(), systemLanguages.begin(), systemLanguages.end());
  return preferences;
}

// The first item bearing each identifier.
std::unordered_map<std::string_view, const LQLanguageCarousel::Item*> firstItems(const ItemList& items) {
  std::unordered_map<std::string_view, const LQLanguageCarousel::Item*> first;
  first.reserve(items.size());
  for (const auto& item : items) {
    if (item) first.try_emplace(item->languageIdentifier(), &item);
  }
  return first;
}

}  // namespace

ItemList LQLanguageCarousel::rankedItemsFromItems(const ItemList& items, const StringList& systemLanguages,
                                                  const OptionalStringList& preferredLanguages,
                                                  StringArg region) const {
  StringList languages;
  languages.reserve(items.size());
  for (const auto& item : items) {
    if (item) languages.push_back(item->languageIdentifier());
  }
  if (languages.empty()) {
    reportFailedAssertion("languages.count > 0");
    return {};
  }

  const StringList preferences = preferenceList(systemLanguages, preferredLanguages, region);
  const auto firstItemWithIdentifier = firstItems(items);
  ItemList ranked;
  std::unordered_set<const LQLanguageCarouselItem*> rankedItems;
  const auto rank = [&](const std::string& identifier) {
    const auto found = firstItemWithIdentifier.find(identifier);
    if (found == firstItemWithIdentifier.end()) return;
    const Item& item = *found->second;
    if (rankedItems.insert(item.get()).second) ranked.push_back(item);
  };
  while (!languages.empty()) {
    const platform::ServedLocalizations matched =
        platform::services().servedLocalizations(languages, preferences);
    if (matched.entries.empty()) {
      reportFailedAssertion("preferred.count > 0");
      break;
    }
    const std::unordered_set<std::string_view> matchedSet(matched.entries.begin(), matched.entries.end());
    const auto remaining =
        std::remove_if(languages.begin(), languages.end(),
                       [&](const std::string& language) { return matchedSet.count(language) != 0; });
    // The matcher answers entries of the list it is given; one that answers
    // none of them would otherwise keep this loop going for ever.
    if (remaining == languages.end()) break;
    languages.erase(remaining, languages.end());
    for (const auto& identifier : matched.entries) rank(identifier);
    // No remaining entry serves a preference either: each further pass would
    // answer the first of them, so they follow in their order.
    if (!matched.served) {
      for (const auto& identifier : languages) rank(identifier);
      break;
    }
  }
  return ranked;
}

OptionalString LQLanguageCarousel::guessedRegion() const { return std::nullopt; }

ItemList LQLanguageCarousel::rankedItems(const ItemList& items, bool usePreferredLanguages,
                                         bool useGuessedRegion) const {
  const platform::Services& services = platform::services();
  const StringList systemLanguages = services.platformSystemLanguages();
  OptionalStringList preferredLanguages;
  if (usePreferredLanguages) preferredLanguages = services.userPreferredLanguages();
  OptionalString region;
  if (useGuessedRegion) region = guessedRegion();
  return rankedItemsFromItems(items, systemLanguages, preferredLanguages, region);
}

}  // namespace tongwell
