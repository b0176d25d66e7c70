// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// System and device languages, localized strings in the device language,
// language matching (with its scaling over the size of the available list)
// and related languages. Matching sits beside one
// icu::LocaleMatcher build over the same candidates and one match for each
// preferred language.
#include <benchmark/benchmark.h>
#include <unicode/localematcher.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/RelatedLanguages.h"
#include "regions/RegionLanguages.h"
#include "support/BenchSupport.h"
#include "tongwell/LanguageMatcher.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

// One matcher over `supported`, then one match for each desired language on its own.
void buildAndMatch(const std::vector<std::string>& supported, const std::vector<std::string>& desired) {
  const icu::LocaleMatcher matcher = buildMatcher(supported);
  for (const std::string& language : desired) benchmark::DoNotOptimize(bestMatch(matcher, language));
}

std::vector<std::string> keyboardLanguages() { return internal::supportedKeyboardLanguages(); }

// The languages of India at the popular threshold and beyond, as a region
// filter hands them over.
const std::vector<std::string>& regionLanguages() {
  static const std::vector<std::string> languages{"hi", "en", "bn", "te", "mr", "ta", "ur", "gu"};
  return languages;
}

std::vector<std::string> withNoLanguageFirst(const std::vector<std::string>& available) {
  std::vector<std::string> candidates{"zxx"};
  candidates.insert(candidates.end(), available.begin(), available.end());
  return candidates;
}

void BM_DeviceLanguage(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::deviceLanguage());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_DeviceLanguage);

void BM_BaseSystemLanguages(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(&TongwellExtensions::baseSystemLanguages());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_BaseSystemLanguages);

// The keyboard languages that serve the languages of a region.
void BM_MatchedLanguagesFromAvailableLanguages(benchmark::State& state) {
  const std::vector<std::string> available = keyboardLanguages();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, regionLanguages()));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_MatchedLanguagesFromAvailableLanguages);

void BM_MatchedLanguagesFromAvailableLanguages_Baseline(benchmark::State& state) {
  const std::vector<std::string> supported = withNoLanguageFirst(keyboardLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) buildAndMatch(supported, regionLanguages());
}
BENCHMARK(BM_MatchedLanguagesFromAvailableLanguages_Baseline);

// Matching `preferred` against 10, 100 or 1,000 available languages, the
// same list on every call. The list is kept in the type the operation takes,
// as a server that matches against it on every request keeps it: a
// std::vector would be copied into a std::optional at each call, entry by
// entry, before the operation starts.
void matchRepeatedList(benchmark::State& state, const std::vector<std::string>& preferred) {
  const OptionalStringList available = availableLanguages(static_cast<size_t>(state.range(0)));
  // The first call, which prepares the list, is not counted.
  benchmark::DoNotOptimize(TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, preferred));
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, preferred));
}

// The user's three languages.
void BM_MatchedLanguagesScaling(benchmark::State& state) {
  matchRepeatedList(state, preferredLanguages());
  // A server that matches against the same list each time: within 3 times
  // ICU with its matcher kept, 10 times at 1,000 entries, where reading the
  // caller's list is most of the work.
  setScaling(state, state.range(0) >= 1000 ? 10 : 3);
}
BENCHMARK(BM_MatchedLanguagesScaling)->Arg(10)->Arg(100)->Arg(1000);

// ICU as a caller who keeps the matcher: built once over the list, then one
// match for each preference, parsed as it comes.
void keptMatcherBaseline(benchmark::State& state,
                         const std::vector<std::string>& preferred = preferredLanguages()) {
  const icu::LocaleMatcher matcher =
      buildMatcher(withNoLanguageFirst(availableLanguages(static_cast<size_t>(state.range(0)))));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    for (const std::string& language : preferred) benchmark::DoNotOptimize(bestMatch(matcher, language));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MatchedLanguagesScaling_KeptBaseline(benchmark::State& state) { keptMatcherBaseline(state); }
BENCHMARK(BM_MatchedLanguagesScaling_KeptBaseline)->Arg(10)->Arg(100)->Arg(1000);

// Three preferences that are each an entry of every list as written: where
// finding the kept matcher by the list's content costs most beside ICU, whose
// matcher answers an exact entry at once.
const std::vector<std::string>& exactPreferences() {
  static const std::vector<std::string> languages{"fr", "pt-BR", "de"};
  return languages;
}

void BM_MatchedLanguagesExact(benchmark::State& state) {
  matchRepeatedList(state, exactPreferences());
  setScaling(state, 10);
}
BENCHMARK(BM_MatchedLanguagesExact)->Arg(10)->Arg(100)->Arg(1000);

void BM_MatchedLanguagesExact_KeptBaseline(benchmark::State& state) {
  keptMatcherBaseline(state, exactPreferences());
}
BENCHMARK(BM_MatchedLanguagesExact_KeptBaseline)->Arg(10)->Arg(100)->Arg(1000);

// The kept-object form, for a caller that holds its list: within 1.2 times
// ICU with its matcher kept.
void BM_LanguageMatcher(benchmark::State& state) {
  const LanguageMatcher matcher(availableLanguages(static_cast<size_t>(state.range(0))));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(matcher.matchedLanguages(preferredLanguages()));
  setTarget(state, Target::kNone, 1.2);
}
BENCHMARK(BM_LanguageMatcher)->Arg(10)->Arg(100)->Arg(1000);

void BM_LanguageMatcher_KeptBaseline(benchmark::State& state) { keptMatcherBaseline(state); }
BENCHMARK(BM_LanguageMatcher_KeptBaseline)->Arg(10)->Arg(100)->Arg(1000);

// A different list on every call, cycling through more lists than the kept
// matchers hold, so that no kept matcher ever serves; beside ICU building
// its matcher for each call.
std::vector<std::vector<std::string>> distinctLists(size_t count) {
  const std::vector<std::string> available = availableLanguages(count);
  const size_t lists = 2 * 2048 / (count + 1) + 4;
  std::vector<std::vector<std::string>> result;
  for (size_t i = 0; i < lists; ++i) {
    std::vector<std::string> list = available;
    std::rotate(list.begin(), list.begin() + static_cast<ptrdiff_t>(i % count), list.end());
    list.push_back("x-n" + std::to_string(i));
    result.push_back(std::move(list));
  }
  return result;
}

void BM_MatchedLanguagesColdList(benchmark::State& state) {
  const std::vector<std::vector<std::string>> lists = distinctLists(static_cast<size_t>(state.range(0)));
  Cycle inputs(lists);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::matchedLanguagesFromAvailableLanguages(inputs.next(), preferredLanguages()));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_MatchedLanguagesColdList)->Arg(10)->Arg(100)->Arg(1000);

void BM_MatchedLanguagesColdList_Baseline(benchmark::State& state) {
  const std::vector<std::vector<std::string>> lists = distinctLists(static_cast<size_t>(state.range(0)));
  std::vector<std::vector<std::string>> supported;
  for (const auto& list : lists) supported.push_back(withNoLanguageFirst(list));
  Cycle inputs(supported);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) buildAndMatch(inputs.next(), preferredLanguages());
}
BENCHMARK(BM_MatchedLanguagesColdList_Baseline)->Arg(10)->Arg(100)->Arg(1000);

void BM_MatchedLanguagesScaling_Baseline(benchmark::State& state) {
  const std::vector<std::string> supported =
      withNoLanguageFirst(availableLanguages(static_cast<size_t>(state.range(0))));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) buildAndMatch(supported, preferredLanguages());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MatchedLanguagesScaling_Baseline)->Arg(10)->Arg(100)->Arg(1000);

const std::vector<std::string>& relatedInputs() {
  static const std::vector<std::string> languages{"hi", "hi-IN", "zh-HK", "en-US",
                                                  "fr", "bn-BD", "ta",    "ur-PK"};
  return languages;
}

void BM_RelatedLanguagesForLanguage(benchmark::State& state) {
  Cycle inputs(relatedInputs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(TongwellExtensions::relatedLanguagesForLanguage(inputs.next()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_RelatedLanguagesForLanguage);

// One matcher over the table's keys and one match for the language.
void BM_RelatedLanguagesForLanguage_Baseline(benchmark::State& state) {
  std::vector<std::string> keys;
  for (const auto& row : data::relatedLanguages()) keys.emplace_back(row.language());
  Cycle inputs(relatedInputs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) buildAndMatch(keys, {inputs.next()});
}
BENCHMARK(BM_RelatedLanguagesForLanguage_Baseline);

// A bundle whose localization is already chosen: the cache hit and the string.
void BM_LocalizedStringInDeviceLanguageForKey(benchmark::State& state) {
  const Bundle bundle(TONGWELL_BENCH_BUNDLE_DIR);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, "greeting"));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_LocalizedStringInDeviceLanguageForKey);

// The string read from the chosen localization: one ures_open, the lookup,
// the close and the UTF-8 form.
void BM_LocalizedStringInDeviceLanguageForKey_Baseline(benchmark::State& state) {
  const std::string directory = std::string(TONGWELL_BENCH_BUNDLE_DIR) + "/";
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    UResourceBundle* resources = ures_open(directory.c_str(), "fr", &status);
    int32_t length = 0;
    const UChar* text = ures_getStringByKey(resources, "greeting", &length, &status);
    char utf8[64];
    int32_t written = 0;
    u_strToUTF8(utf8, sizeof utf8, &written, text, length, &status);
    ures_close(resources);
    benchmark::DoNotOptimize(std::string(utf8, static_cast<size_t>(written)));
  }
}
BENCHMARK(BM_LocalizedStringInDeviceLanguageForKey_Baseline);

void BM_LanguagesByAddingRelatedLanguagesToLanguages(benchmark::State& state) {
  const std::vector<std::vector<std::string>> lists{
      {"en-US", "hi-IN"}, {"hi-IN", "en-US"}, {"fr-CH", "en-GB", "de"}, {"zh-Hant-HK", "en"}};
  Cycle inputs(lists);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(inputs.next()));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_LanguagesByAddingRelatedLanguagesToLanguages);

}  // namespace
}  // namespace tongwell::bench
