// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The cost of the C interface over the C++ call it wraps: converting the
// arguments, copying the answer into malloc'd memory and releasing it. Each
// BM_C* is paired with its C++ call as the baseline.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tongwell/tongwell.h"
#include "tongwell/tongwell_c.h"

namespace {

using tongwell::TongwellExtensions;

// Both display-name benchmarks walk this list from the start in the same order, so an edit here
// changes the work of the pair together.
const char* const kLanguages[] = {"fr", "de", "ja", "zh-Hant", "es-419", "ar", "ru", "pt-BR"};
constexpr size_t kLanguageCount = sizeof(kLanguages) / sizeof(kLanguages[0]);

void BM_CDisplayName(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    // The remainder wraps the index: with eight entries, i = 8 reads "fr" again.
    char* name =
        tw_display_name_for_language(kLanguages[i++ % kLanguageCount], "en", TW_CONTEXT_LIST_OR_MENU);
    benchmark::DoNotOptimize(name);
    // The caller owns the returned string. Freeing it inside the loop puts the release in the
    // measured time and keeps memory from growing with the iteration count.
    tw_free(name);
  }
  state.SetLabel("target=overhead");
}
BENCHMARK(BM_CDisplayName);

void BM_CDisplayName_Baseline(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    // The result dies at the end of each iteration, so its destruction is timed here too.
    auto name = TongwellExtensions::displayNameForLanguage(kLanguages[i++ % kLanguageCount], "en",
                                                           tongwell::DisplayNameContextListOrMenu);
    benchmark::DoNotOptimize(name);
  }
}
BENCHMARK(BM_CDisplayName_Baseline);

const char* const kAvailable[] = {"en-GB", "fr",    "de-CH", "es-419", "zh-Hant",
                                  "ja",    "pt-BR", "it",    "nl",     "ko"};
constexpr size_t kAvailableCount = sizeof(kAvailable) / sizeof(kAvailable[0]);
const char* const kHeader = "fr-CH, fr;q=0.9, en;q=0.8, de;q=0.7";

void BM_CMatcherNegotiate(benchmark::State& state) {
  // Built before the loop, so the timing covers negotiation alone; the baseline builds its matcher
  // outside the loop as well.
  tw_matcher* matcher = tw_matcher_new(kAvailable, kAvailableCount);
  for (auto _ : state) {
    tw_negotiation negotiation = tw_matcher_negotiate(matcher, kHeader, "en-GB", TW_MATCH_KIND_RELATED);
    benchmark::DoNotOptimize(negotiation.language);
    // The struct itself lives on the stack; this call releases what it holds, so the language must
    // be read before it.
    tw_negotiation_free(&negotiation);
  }
  tw_matcher_free(matcher);
  state.SetLabel("target=overhead");
}
BENCHMARK(BM_CMatcherNegotiate);

void BM_CMatcherNegotiate_Baseline(benchmark::State& state) {
  const tongwell::LanguageMatcher matcher(std::vector<std::string>(kAvailable, kAvailable + kAvailableCount));
  tongwell::NegotiationOptions options;
  // Must stay equal to the default passed to tw_matcher_negotiate, or the pair would no longer
  // answer the same question.
  options.defaultLanguage = "en-GB";
  for (auto _ : state) {
    tongwell::Negotiation negotiation = matcher.negotiate(std::string_view(kHeader), options);
    benchmark::DoNotOptimize(negotiation);
  }
}
BENCHMARK(BM_CMatcherNegotiate_Baseline);

}  // namespace
