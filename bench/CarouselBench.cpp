// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Carousel ranking and rebuilds with 10, 100 and 1,000 items, half of which
// share their language with another item, and at scale (to 100,000 items) in
// 10 shared languages or all distinct and unserved; the cost per item is what
// the scaling targets read. The baselines build one icu::LocaleMatcher over
// the items' distinct languages and match each preference once.
//
// A ranking asks the platform once for every pass (Services::servedPasses),
// and the real platform answers all of them from the one matcher engine over
// the items' list: whether an entry serves a preference does not depend on
// the rest of the list, so no pass builds a matcher of its own. The engine is
// kept while the list fits the kept matchers' bound (2,048 entries,
// docs/caches.md), and so at 10 to 1,000 items a ranking costs a lookup and
// its passes, and the cost per item holds from 100 to 1,000 items.
//
// The Distinct layouts answer to another reference. Past the bound (10,000
// and 100,000 items) every ranking parses its items and builds the engine
// over them, as any caller must who does not keep it, while at 1,000 the
// engine is kept: growth from 1,000 to 100,000 would compare a kept answer
// with a built one, which no work per item can meet. What the target guards
// is that the cost per item does not grow with the list, so 100,000 items
// answer to the cost per item at 10,000, both built. ICU parsing the items
// and building one matcher over them (CarouselRankingDistinct_Baseline) is
// reported beside them for comparison: the engine checks and canonicalizes
// each identifier as every list the library matches, which ICU's bare build
// does not, at about 1.6 times its instructions. The duplicate merge of
// CarouselRebuildDistinct takes a base language only for items whose data
// another item's may equal, none of them here.
#include <benchmark/benchmark.h>
#include <unicode/localematcher.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/KeptMatcher.h"
#include "platform/Services.h"
#include "support/BenchSupport.h"
#include "tongwell/LQLanguageCarousel.h"
#include "tongwell/LQLanguageCarouselItem.h"

namespace tongwell::bench {
namespace {

using ItemList = LQLanguageCarousel::ItemList;

// `count` items: the first half in distinct languages, the second half
// repeating the languages of the first, each item with data of its own.
ItemList carouselItems(size_t count) {
  const std::vector<std::string> languages = availableLanguages((count + 1) / 2);
  ItemList items;
  for (size_t i = 0; i < count; ++i) {
    items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(
        languages[i % languages.size()], LQCarouselItemData::fromInteger(static_cast<int64_t>(i))));
  }
  return items;
}

const std::vector<std::string>& systemLanguages() {
  static const std::vector<std::string> languages{"fr-CH", "en-GB", "de-CH", "it-CH"};
  return languages;
}

using TargetSetter = void (*)(benchmark::State&);

void scalingTarget(benchmark::State& state) { setScaling(state); }

void rankingAtScale(benchmark::State& state, const ItemList& items, TargetSetter target = scalingTarget) {
  const auto carousel = LQLanguageCarousel::initWithItems(std::nullopt);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        carousel->rankedItemsFromItems(items, systemLanguages(), preferredLanguages(), "CH"));
  }
  target(state);
}

// The Distinct layouts' target (see the top of this file): growth measured
// from the first size past the kept matchers' bound.
constexpr int64_t kFirstBuiltSize = 10000;
static_assert(kFirstBuiltSize > static_cast<int64_t>(platform::kKeptMatcherEntries));
void setDistinctTarget(benchmark::State& state) { setScalingFrom(state, kFirstBuiltSize); }

void rebuildAtScale(benchmark::State& state, const ItemList& items, bool randomize,
                    TargetSetter target = scalingTarget) {
  const auto carousel = LQLanguageCarousel::initWithItems(std::nullopt);
  carousel->setMergeDuplicates(true);
  carousel->setRankingUsesPreferredLanguages(true);
  carousel->setRandomize(randomize);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    carousel->setItems(items);
    benchmark::DoNotOptimize(carousel->nextItem());
  }
  target(state);
}

void BM_CarouselRanking(benchmark::State& state) {
  rankingAtScale(state, carouselItems(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_CarouselRanking)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One matcher over `languages`, built anew as the items are, and one match
// for each preference.
void matcherBaseline(benchmark::State& state, const std::vector<std::string>& languages) {
  std::vector<std::string> preferences = preferredLanguages();
  preferences.insert(preferences.end(), systemLanguages().begin(), systemLanguages().end());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const icu::LocaleMatcher matcher = buildMatcher(languages);
    for (const std::string& preference : preferences)
      benchmark::DoNotOptimize(bestMatch(matcher, preference));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same over the distinct languages of carouselItems.
void carouselBaseline(benchmark::State& state) {
  matcherBaseline(state, availableLanguages((static_cast<size_t>(state.range(0)) + 1) / 2));
}

void BM_CarouselRanking_Baseline(benchmark::State& state) { carouselBaseline(state); }
BENCHMARK(BM_CarouselRanking_Baseline)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A carousel that merges duplicates and ranks by the user's languages gets a
// new list: the queue is built anew.
void BM_CarouselRebuild(benchmark::State& state) {
  rebuildAtScale(state, carouselItems(static_cast<size_t>(state.range(0))), false);
}
BENCHMARK(BM_CarouselRebuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CarouselRebuild_Baseline(benchmark::State& state) { carouselBaseline(state); }
BENCHMARK(BM_CarouselRebuild_Baseline)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// ---- At scale: two layouts from 1,000 to 100,000 items ----

// `count` items in 10 languages that the preferences serve, each item with
// data of its own.
ItemList sharedLanguageItems(size_t count) {
  const std::vector<std::string> languages = availableLanguages(10);
  ItemList items;
  for (size_t i = 0; i < count; ++i) {
    items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(
        languages[i % languages.size()], LQCarouselItemData::fromInteger(static_cast<int64_t>(i))));
  }
  return items;
}

// `count` private-use languages that no preference serves, each of its own.
std::vector<std::string> distinctUnservedLanguages(size_t count) {
  const char* languages[] = {"ko", "th", "vi", "km", "lo"};
  std::vector<std::string> identifiers;
  identifiers.reserve(count);
  for (size_t i = 0; i < count; ++i)
    identifiers.push_back(std::string(languages[i % 5]) + "-x-n" + std::to_string(i));
  return identifiers;
}

// `count` items, each in a language of its own that no preference serves.
ItemList distinctUnservedItems(size_t count) {
  ItemList items;
  const std::vector<std::string> languages = distinctUnservedLanguages(count);
  for (size_t i = 0; i < count; ++i) {
    items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(
        languages[i], LQCarouselItemData::fromInteger(static_cast<int64_t>(i))));
  }
  return items;
}

size_t items(const benchmark::State& state) { return static_cast<size_t>(state.range(0)); }

void BM_CarouselRankingShared(benchmark::State& state) {
  rankingAtScale(state, sharedLanguageItems(items(state)));
}
BENCHMARK(BM_CarouselRankingShared)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CarouselRankingDistinct(benchmark::State& state) {
  rankingAtScale(state, distinctUnservedItems(items(state)), setDistinctTarget);
}
BENCHMARK(BM_CarouselRankingDistinct)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CarouselRankingDistinct_Baseline(benchmark::State& state) {
  matcherBaseline(state, distinctUnservedLanguages(items(state)));
}
BENCHMARK(BM_CarouselRankingDistinct_Baseline)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_CarouselRebuildShared(benchmark::State& state) {
  rebuildAtScale(state, sharedLanguageItems(items(state)), false);
}
BENCHMARK(BM_CarouselRebuildShared)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CarouselRebuildDistinct(benchmark::State& state) {
  rebuildAtScale(state, distinctUnservedItems(items(state)), false, setDistinctTarget);
}
BENCHMARK(BM_CarouselRebuildDistinct)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same work as BM_CarouselRankingDistinct_Baseline: a rebuild merges no
// item of this layout, and ranks them all.
void BM_CarouselRebuildDistinct_Baseline(benchmark::State& state) {
  matcherBaseline(state, distinctUnservedLanguages(items(state)));
}
BENCHMARK(BM_CarouselRebuildDistinct_Baseline)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The randomized queue: duplicates merged, then one draw per item.
void BM_CarouselShuffledRebuild(benchmark::State& state) {
  rebuildAtScale(state, sharedLanguageItems(items(state)), true);
}
BENCHMARK(BM_CarouselShuffledRebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tongwell::bench
