// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The language carousel: a queue of carousel items handed out one at a time.
///
/// A carousel holds the caller's list of items and builds a queue from it:
/// optionally merging duplicates, then either ranking the items by language
/// (the user's preferred languages, the languages of a region, the system
/// languages) or shuffling them. `nextItem` hands the queue out, starting over
/// at the end when `cycle` is on. Setting `items` or any flag other than
/// `cycle` rebuilds the queue at once, also when the value is unchanged, and
/// restarts the hand-out from the first item.
///
/// A carousel has no lock: callers that share one serialize their calls on it.
/// A class derived from LQLanguageCarousel may supply its own `guessedRegion`
/// or its own ranking; its carousels then rebuild with it.
#ifndef TONGWELL_LQLANGUAGECAROUSEL_H_
#define TONGWELL_LQLANGUAGECAROUSEL_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "tongwell/LQLanguageCarouselItem.h"
#include "tongwell/export.h"
#include "tongwell/types.h"

namespace tongwell {

/// A queue of carousel items handed out one at a time; see the file overview.
class TONGWELL_API LQLanguageCarousel {
 public:
  using Item = std::shared_ptr<LQLanguageCarouselItem>;  ///< a caller's item, shared
  using ItemList = std::vector<Item>;                    ///< items in order
  using OptionalItemList = std::optional<ItemList>;      ///< a list that may be absent

  /// A carousel with every flag false, `items` and `queue` absent and
  /// `queueIndex` 0.
  LQLanguageCarousel() = default;
  virtual ~LQLanguageCarousel();

  /// A new carousel of `items` (or absent) with `cycle` and
  /// `weightedRepetition` on and the other flags off; the queue is built.
  /// Pass a class derived from LQLanguageCarousel (default-constructible) to
  /// make one of its carousels, so that its own ranking builds the queue.
  template <typename Carousel = LQLanguageCarousel>
  static std::shared_ptr<Carousel> initWithItems(OptionalItemList items) {
    static_assert(std::is_base_of_v<LQLanguageCarousel, Carousel>);
    auto carousel = std::make_shared<Carousel>();
    static_cast<LQLanguageCarousel&>(*carousel).startWithItems(std::move(items));
    return carousel;
  }

  // ---- Ranking ----------------------------------------------------------

  /// The items ordered by language: first those that the preferred languages
  /// serve, then those that the languages of `region` serve, then those that
  /// the system languages serve, then the rest in the platform matcher's
  /// fallback order. Each distinct identifier is represented by the first item
  /// that bears it, so the result may be shorter than `items`. An empty list
  /// is a failed precondition: it is reported to the fault log and gives an
  /// empty list. Absent or empty preferred languages and an absent or empty
  /// region contribute nothing. Null entries of `items` are skipped. Items
  /// that serve a language equally well come in the order ICU's matcher
  /// prefers them: first those whose likely subtags are those of a paradigm
  /// locale of CLDR's matching data (en-US, en-GB, es-ES, es-419, pt-BR,
  /// pt-PT; en-US-POSIX counts as en-US), then the others in their order in
  /// `items`.
  virtual ItemList rankedItemsFromItems(const ItemList& items, const StringList& systemLanguages,
                                        const OptionalStringList& preferredLanguages, StringArg region) const;

  /// The region whose languages the ranking uses when
  /// `rankingUsesGuessedRegion` is on; absent for LQLanguageCarousel itself.
  virtual OptionalString guessedRegion() const;

  // ---- Queue --------------------------------------------------------------

  /// The next item of the queue, or null when there is none (the queue is
  /// absent or empty, or at its end with `cycle` off).
  Item nextItem();

  /// The current queue (not `items`).
  const OptionalItemList& allItems() const { return queue_; }

  /// Builds the queue anew from `items`. An absent or empty list becomes the
  /// queue as it is, and `queueIndex` keeps its value; otherwise `queueIndex`
  /// returns to 0.
  void reloadQueue();

  /// Whether `nextItem` starts over at the end of the queue.
  bool cycle() const { return cycle_; }
  /// Whether items of the same base language and equal data are merged.
  bool mergeDuplicates() const { return mergeDuplicates_; }
  /// Whether the queue is shuffled instead of ranked.
  bool randomize() const { return randomize_; }
  /// Whether the ranking uses the languages of `guessedRegion`.
  bool rankingUsesGuessedRegion() const { return rankingUsesGuessedRegion_; }
  /// Whether the ranking uses the user's preferred languages.
  bool rankingUsesPreferredLanguages() const { return rankingUsesPreferredLanguages_; }
  /// Stored and reported only: the queue building does not read it.
  bool weightedRepetition() const { return weightedRepetition_; }
  /// The caller's items, as last set.
  const OptionalItemList& items() const { return items_; }
  /// The queue that `nextItem` hands out.
  const OptionalItemList& queue() const { return queue_; }
  /// The position of the next item in the queue.
  uint64_t queueIndex() const { return queueIndex_; }

  // These store their value and rebuild the queue, also for an unchanged value.

  /// Stores the caller's items and rebuilds the queue.
  void setItems(OptionalItemList items);
  /// Stores the flag and rebuilds the queue.
  void setMergeDuplicates(bool mergeDuplicates);
  /// Stores the flag and rebuilds the queue.
  void setRandomize(bool randomize);
  /// Stores the flag and rebuilds the queue.
  void setRankingUsesGuessedRegion(bool rankingUsesGuessedRegion);
  /// Stores the flag and rebuilds the queue.
  void setRankingUsesPreferredLanguages(bool rankingUsesPreferredLanguages);
  /// Stores the flag and rebuilds the queue.
  void setWeightedRepetition(bool weightedRepetition);

  // These change only their own field; nothing is rebuilt.

  /// Sets whether `nextItem` starts over at the end; nothing is rebuilt.
  void setCycle(bool cycle) { cycle_ = cycle; }
  /// Replaces the queue itself; nothing is rebuilt.
  void setQueue(OptionalItemList queue) { queue_ = std::move(queue); }
  /// Moves the hand-out position; nothing is rebuilt.
  void setQueueIndex(uint64_t queueIndex) { queueIndex_ = queueIndex; }

 protected:
  /// Ranks `items` against the platform's system languages, the user's
  /// preferred languages when `usePreferredLanguages` is on (not asked for
  /// otherwise) and the languages of `guessedRegion()` when `useGuessedRegion`
  /// is on. The platform's lists are read anew at every call.
  virtual ItemList rankedItems(const ItemList& items, bool usePreferredLanguages,
                               bool useGuessedRegion) const;

 private:
  void startWithItems(OptionalItemList items);

  bool cycle_ = false;
  bool mergeDuplicates_ = false;
  bool randomize_ = false;
  bool rankingUsesGuessedRegion_ = false;
  bool rankingUsesPreferredLanguages_ = false;
  bool weightedRepetition_ = false;
  OptionalItemList items_;
  OptionalItemList queue_;
  uint64_t queueIndex_ = 0;
};

}  // namespace tongwell

#endif  // TONGWELL_LQLANGUAGECAROUSEL_H_
