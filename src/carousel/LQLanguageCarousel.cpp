// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The carousel's queue: building it from the items and handing it out.
#include "tongwell/LQLanguageCarousel.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "carousel/MergedDuplicates.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

using ItemList = LQLanguageCarousel::ItemList;

// The positions 0..n-1 of a pool not drawn yet, in order, in a Fenwick tree
// of counts: finding the k-th remaining position and taking it out each cost
// O(log n), where erasing from the pool would move every later entry.
class RemainingPositions {
 public:
  explicit RemainingPositions(size_t count) : counts_(count + 1, 0) {
    for (size_t i = 1; i <= count; ++i) {
      counts_[i] += 1;
      const size_t parent = i + (i & (~i + 1));
      if (parent <= count) counts_[parent] += counts_[i];
    }
    while (highestStep_ * 2 <= count) highestStep_ *= 2;
  }

  // Takes out and returns the position of the k-th (from 0) remaining entry;
  // k must be below the number remaining.
  size_t take(size_t k) {
    size_t position = 0;
    for (size_t step = highestStep_; step > 0; step /= 2) {
      const size_t next = position + step;
      if (next < counts_.size() && counts_[next] <= k) {
        position = next;
        k -= counts_[next];
      }
    }
    for (size_t i = position + 1; i < counts_.size(); i += i & (~i + 1)) counts_[i] -= 1;
    return position;
  }

 private:
  std::vector<size_t> counts_;
  size_t highestStep_ = 1;
};

// Draws one entry after another out of a pool, one draw per item, so that
// every order is equally likely and a seeded source gives a fixed order.
ItemList shuffled(ItemList pool) {
  const platform::Services& services = platform::services();
  ItemList result;
  result.reserve(pool.size());
  RemainingPositions remaining(pool.size());
  for (size_t left = pool.size(); left > 0; --left) {
    const auto bound = static_cast<uint32_t>(std::min<size_t>(left, std::numeric_limits<uint32_t>::max()));
    // A source that answers outside its bound must not index past the pool.
    const size_t drawn = std::min<size_t>(services.randomBelow(bound), left - 1);
    result.push_back(std::move(pool[remaining.take(drawn)]));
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
