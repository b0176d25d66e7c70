#include "carousel/MergedDuplicates.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "identifiers/IdentifierTransforms.h"

namespace tongwell::internal {
namespace {

bool equalData(const LQCarouselData& kept, const LQCarouselData& candidate) {
  if (!kept || !candidate) return !kept && !candidate;
  return kept->isEqual(*candidate);
}

}  // namespace

LQLanguageCarousel::ItemList itemsWithMergedDuplicates(const LQLanguageCarousel::ItemList& items) {
  LQLanguageCarousel::ItemList merged;
  std::unordered_map<std::string, std::vector<LQCarouselData>> keptDataByBaseLanguage;
  for (const auto& item : items) {
    if (!item) continue;
    const std::string& identifier = item->languageIdentifier();
    std::string key = internal::baseLanguageFromLanguage(identifier).value_or(identifier);
    auto [entry, isNewKey] = keptDataByBaseLanguage.try_emplace(std::move(key));
    std::vector<LQCarouselData>& keptData = entry->second;
    const bool duplicate =
        !isNewKey && std::any_of(keptData.begin(), keptData.end(),
                                 [&](const LQCarouselData& data) { return equalData(data, item->data()); });
    if (duplicate) continue;
    keptData.push_back(item->data());
    merged.push_back(item);
  }
  return merged;
}

}  // namespace tongwell::internal
