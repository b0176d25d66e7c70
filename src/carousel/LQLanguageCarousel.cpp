// The carousel's queue: building it from the items and handing it out.
#include "tongwell/LQLanguageCarousel.h"

#include <algorithm>
#include <limits>

#include "carousel/MergedDuplicates.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

using ItemList = LQLanguageCarousel::ItemList;

// Draws one entry after another out of a pool, one draw per item, so that
// every order is equally likely and a seeded source gives a fixed order.
ItemList shuffled(ItemList pool) {
  const platform::Services& services = platform::services();
  ItemList result;
  result.reserve(pool.size());
  while (!pool.empty()) {
    const auto bound =
        static_cast<uint32_t>(std::min<size_t>(pool.size(), std::numeric_limits<uint32_t>::max()));
    // A source that answers outside its bound must not index past the pool.
    const size_t drawn = std::min<size_t>(services.randomBelow(bound), pool.size() - 1);
    result.push_back(std::move(pool[drawn]));
    pool.erase(pool.begin() + static_cast<ptrdiff_t>(drawn));
  }
  return result;
}

}  // namespace

LQLanguageCarousel::~LQLanguageCarousel() = default;

void LQLanguageCarousel::startWithItems(OptionalItemList items) {
  setItems(std::move(items));
  setCycle(true);
  // A second rebuild with the same result as the first.
  setWeightedRepetition(true);
}

LQLanguageCarousel::Item LQLanguageCarousel::nextItem() {
  const uint64_t length = queue_ ? queue_->size() : 0;
  if (queueIndex_ >= length && cycle_) queueIndex_ = 0;
  if (queueIndex_ >= length) return nullptr;
  return (*queue_)[queueIndex_++];
}

void LQLanguageCarousel::reloadQueue() {
  if (!items_ || items_->empty()) {
    queue_ = items_;
    return;
  }
  ItemList list = mergeDuplicates_ ? internal::itemsWithMergedDuplicates(*items_) : *items_;
  queueIndex_ = 0;
  if (randomize_) {
    queue_ = shuffled(std::move(list));
  } else {
    queue_ = rankedItems(list, rankingUsesPreferredLanguages_, rankingUsesGuessedRegion_);
  }
}

void LQLanguageCarousel::setItems(OptionalItemList items) {
  items_ = std::move(items);
  reloadQueue();
}

void LQLanguageCarousel::setMergeDuplicates(bool mergeDuplicates) {
  mergeDuplicates_ = mergeDuplicates;
  reloadQueue();
}

void LQLanguageCarousel::setRandomize(bool randomize) {
  randomize_ = randomize;
  reloadQueue();
}

void LQLanguageCarousel::setRankingUsesGuessedRegion(bool rankingUsesGuessedRegion) {
  rankingUsesGuessedRegion_ = rankingUsesGuessedRegion;
  reloadQueue();
}

void LQLanguageCarousel::setRankingUsesPreferredLanguages(bool rankingUsesPreferredLanguages) {
  rankingUsesPreferredLanguages_ = rankingUsesPreferredLanguages;
  reloadQueue();
}

void LQLanguageCarousel::setWeightedRepetition(bool weightedRepetition) {
  weightedRepetition_ = weightedRepetition;
  reloadQueue();
}

}  // namespace tongwell
