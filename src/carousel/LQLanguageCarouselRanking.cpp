// The ranking of carousel items by language. It keeps no state: each call
// asks the platform's matcher pass after pass which of the remaining
// identifiers best serve one fixed preference list.
#include <algorithm>
#include <string>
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

// The first item bearing exactly `identifier`, or null.
const LQLanguageCarousel::Item* firstItemWithIdentifier(const ItemList& items,
                                                        const std::string& identifier) {
  for (const auto& item : items) {
    if (item && item->languageIdentifier() == identifier) return &item;
  }
  return nullptr;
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
  ItemList ranked;
  std::unordered_set<const LQLanguageCarouselItem*> rankedItems;
  while (!languages.empty()) {
    const StringList matched = platform::services().preferredLocalizations(languages, preferences);
    if (matched.empty()) {
      reportFailedAssertion("preferred.count > 0");
      break;
    }
    const auto remaining =
        std::remove_if(languages.begin(), languages.end(), [&](const std::string& language) {
          return std::find(matched.begin(), matched.end(), language) != matched.end();
        });
    // The matcher answers entries of the list it is given; one that answers
    // none of them would otherwise keep this loop going for ever.
    if (remaining == languages.end()) break;
    languages.erase(remaining, languages.end());

    for (const auto& identifier : matched) {
      const Item* item = firstItemWithIdentifier(items, identifier);
      if (item != nullptr && rankedItems.insert(item->get()).second) ranked.push_back(*item);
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
