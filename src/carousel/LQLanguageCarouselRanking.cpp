// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The ranking of carousel items by language. It keeps no state: each call
// asks the platform in one call for the passes of its matcher, each naming
// which of the remaining identifiers best serve one fixed preference list,
// until none serves any.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

// The items to rank, each identifier ranked at most once, by its first item.
class RankedItems {
 public:
  explicit RankedItems(const ItemList& items) : items_(items), firstOf_(items.size()) {
    first_.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]) firstOf_[i] = first_.try_emplace(items[i]->languageIdentifier(), i).first->second;
    }
    ranked_.assign(items.size(), false);
  }

  // Whether an item bears the identifier and none bearing it is ranked yet.
  bool unranked(std::string_view identifier) const {
    const auto found = first_.find(identifier);
    return found != first_.end() && !ranked_[found->second];
  }

  // Ranks the first item bearing the identifier, unless one is ranked.
  void rank(std::string_view identifier) {
    const auto found = first_.find(identifier);
    if (found != first_.end()) rankAt(found->second);
  }

  // Ranks the first item of each identifier not yet ranked, in their order.
  void rankTheRest() {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] && firstOf_[i] == i) rankAt(i);
    }
  }

  ItemList ranked() && { return std::move(rankedItems_); }

 private:
  void rankAt(size_t first) {
    if (ranked_[first]) return;
    ranked_[first] = true;
    rankedItems_.push_back(items_[first]);
  }

  const ItemList& items_;
  // For each item, the position of the first item with its identifier.
  std::vector<size_t> firstOf_;
  std::unordered_map<std::string_view, size_t> first_;
  std::vector<bool> ranked_;
  ItemList rankedItems_;
};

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
  RankedItems ranking(items);
  // The identifiers not yet ranked are the ones that no earlier pass named:
  // each pass is the platform's answer over them.
  for (const platform::ServedLocalizations& pass :
       platform::services().servedPasses(languages, preferences)) {
    if (pass.entries.empty()) {
      reportFailedAssertion("preferred.count > 0");
      break;
    }
    // The matcher answers entries of the list it is given; a pass that
    // names none of them is the platform's last and ranks nothing.
    if (std::none_of(pass.entries.begin(), pass.entries.end(),
                     [&](const std::string& identifier) { return ranking.unranked(identifier); })) {
      break;
    }
    for (const auto& identifier : pass.entries) ranking.rank(identifier);
    // No remaining entry serves a preference either: each further pass would
    // answer the first of them, so they follow in their order.
    if (!pass.served) {
      ranking.rankTheRest();
      break;
    }
  }
  return std::move(ranking).ranked();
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
