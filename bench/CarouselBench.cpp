// Carousel ranking and rebuilds with 10, 100 and 1,000 items, half of which
// share their language with another item; the cost per item is what the
// scaling target reads. The baseline builds one icu::LocaleMatcher over the
// items' languages and matches each preference once.
#include <benchmark/benchmark.h>
#include <unicode/localematcher.h>

#include <memory>
#include <string>
#include <vector>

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

void BM_CarouselRanking(benchmark::State& state) {
  const ItemList items = carouselItems(static_cast<size_t>(state.range(0)));
  const auto carousel = LQLanguageCarousel::initWithItems(std::nullopt);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        carousel->rankedItemsFromItems(items, systemLanguages(), preferredLanguages(), "CH"));
  }
  setScaling(state);
}
BENCHMARK(BM_CarouselRanking)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One matcher over the items' languages, one match for each preference.
void carouselBaseline(benchmark::State& state) {
  const std::vector<std::string> languages =
      availableLanguages((static_cast<size_t>(state.range(0)) + 1) / 2);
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

void BM_CarouselRanking_Baseline(benchmark::State& state) { carouselBaseline(state); }
BENCHMARK(BM_CarouselRanking_Baseline)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A carousel that merges duplicates and ranks by the user's languages gets a
// new list: the queue is built anew.
void BM_CarouselRebuild(benchmark::State& state) {
  const ItemList items = carouselItems(static_cast<size_t>(state.range(0)));
  const auto carousel = LQLanguageCarousel::initWithItems(std::nullopt);
  carousel->setMergeDuplicates(true);
  carousel->setRankingUsesPreferredLanguages(true);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    carousel->setItems(items);
    benchmark::DoNotOptimize(carousel->nextItem());
  }
  setScaling(state);
}
BENCHMARK(BM_CarouselRebuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CarouselRebuild_Baseline(benchmark::State& state) { carouselBaseline(state); }
BENCHMARK(BM_CarouselRebuild_Baseline)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tongwell::bench
