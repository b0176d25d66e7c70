// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Accept-Language parsing and language negotiation. The parser sits beside
// ICU's own reading of the header (uloc_acceptLanguageFromHTTP, which also
// picks an available locale), on a browser's header and on two hostile
// ones: a single 1 MiB item and 100,000 ranges. Negotiation sits beside an
// icu::LocaleMatcher kept across calls, as a server would keep it, reading
// the same header with getBestMatchForListString; and beside the same
// matcher built for every call, as a server that keeps nothing would.
#include <benchmark/benchmark.h>
#include <unicode/localematcher.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>

#include <string>
#include <vector>

#include "support/BenchSupport.h"
#include "tongwell/LanguageChoices.h"
#include "tongwell/LanguageMatcher.h"
#include "tongwell/Negotiation.h"

namespace tongwell::bench {
namespace {

const std::string& browserHeader() {
  static const std::string header = "fr-CH, fr;q=0.9, en-GB;q=0.8, en;q=0.7, de;q=0.5, *;q=0.1";
  return header;
}

// One range of a mebibyte, letters only.
const std::string& mebibyteHeader() {
  static const std::string header(1 << 20, 'a');
  return header;
}

// 100,000 distinct well-formed ranges with weights.
const std::string& manyRangesHeader() {
  static const std::string header = [] {
    std::string text;
    for (int i = 0; i < 100000; ++i) {
      if (i > 0) text += ", ";
      text += "x" + std::to_string(i % 26 + 10) + "-" + std::to_string(100 + i % 900) + ";q=0." +
              std::to_string(i % 9 + 1);
    }
    return text;
  }();
  return header;
}

const std::vector<std::string>& serverLanguages() {
  static const std::vector<std::string> languages{"en", "en-GB", "fr",      "de",    "es",
                                                  "it", "ja",    "zh-Hans", "pt-BR", "ru"};
  return languages;
}

const std::string* headerOf(const benchmark::State& state) {
  switch (state.range(0)) {
    case 0:
      return &browserHeader();
    case 1:
      return &mebibyteHeader();
    default:
      return &manyRangesHeader();
  }
}

void headerArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("header")->Arg(0)->Arg(1)->Arg(2);
}

void BM_ParseAcceptLanguage(benchmark::State& state) {
  const std::string& header = *headerOf(state);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(parseAcceptLanguage(header));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * header.size()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_ParseAcceptLanguage)->Apply(headerArguments);

void BM_ParseAcceptLanguage_Baseline(benchmark::State& state) {
  const std::string& header = *headerOf(state);
  std::vector<const char*> available;
  for (const std::string& language : serverLanguages()) available.push_back(language.c_str());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* locales =
        uenum_openCharStringsEnumeration(available.data(), static_cast<int32_t>(available.size()), &status);
    char result[ULOC_FULLNAME_CAPACITY];
    UAcceptResult outcome;
    benchmark::DoNotOptimize(
        uloc_acceptLanguageFromHTTP(result, sizeof result, &outcome, header.c_str(), locales, &status));
    uenum_close(locales);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * header.size()));
}
BENCHMARK(BM_ParseAcceptLanguage_Baseline)->Apply(headerArguments);

void BM_NegotiateLanguage(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(negotiateLanguage(serverLanguages(), browserHeader()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_NegotiateLanguage);

void BM_NegotiateLanguage_Baseline(benchmark::State& state) {
  const icu::LocaleMatcher matcher = buildMatcher(serverLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    benchmark::DoNotOptimize(matcher.getBestMatchForListString(browserHeader(), status));
  }
}
BENCHMARK(BM_NegotiateLanguage_Baseline);

void BM_NegotiateLanguageIcuPerCall(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const icu::LocaleMatcher matcher = buildMatcher(serverLanguages());
    UErrorCode status = U_ZERO_ERROR;
    benchmark::DoNotOptimize(matcher.getBestMatchForListString(browserHeader(), status));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_NegotiateLanguageIcuPerCall);

// Negotiation per header against available lists of many sizes, the same
// list on every call as a server keeps it: 63, 64 and 65 straddle the
// lengths where a kept list once stopped being kept. The preferences are the
// browser header's ranges, as a server reads them once per request.
const std::vector<std::string>& headerPreferences() {
  static const std::vector<std::string> preferences{"fr-CH", "fr", "en-GB", "en", "de"};
  return preferences;
}

void availableSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("available");
  for (int64_t size : {10, 63, 64, 65, 100, 1000}) benchmark->Arg(size);
}

// ICU's matcher built once over the list (parsed as text, without a default
// locale, as the library builds it), then one match per header over its
// preferences, each parsed as it comes.
void keptIcuNegotiation(benchmark::State& state) {
  const icu::LocaleMatcher matcher = buildMatcher(availableLanguages(static_cast<size_t>(state.range(0))));
  // ICU loads its matching data at the first match, not counted.
  benchmark::DoNotOptimize(bestMatch(matcher, headerPreferences()));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(bestMatch(matcher, headerPreferences()));
}

// The free function handed the same list each time.
void BM_NegotiateRepeatedList(benchmark::State& state) {
  const std::vector<std::string> available = availableLanguages(static_cast<size_t>(state.range(0)));
  // The server's first request, which prepares the list, is not counted.
  benchmark::DoNotOptimize(negotiateLanguage(available, headerPreferences()));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(negotiateLanguage(available, headerPreferences()));
  setTarget(state, Target::kNone, 1.5);
}
BENCHMARK(BM_NegotiateRepeatedList)->Apply(availableSizes);

void BM_NegotiateRepeatedList_KeptBaseline(benchmark::State& state) { keptIcuNegotiation(state); }
BENCHMARK(BM_NegotiateRepeatedList_KeptBaseline)->Apply(availableSizes);

// A kept LanguageMatcher over the list.
void BM_NegotiateKeptMatcher(benchmark::State& state) {
  const LanguageMatcher matcher(availableLanguages(static_cast<size_t>(state.range(0))));
  benchmark::DoNotOptimize(matcher.negotiate(headerPreferences()));
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(matcher.negotiate(headerPreferences()));
  setTarget(state, Target::kNone, 1.2);
}
BENCHMARK(BM_NegotiateKeptMatcher)->Apply(availableSizes);

void BM_NegotiateKeptMatcher_KeptBaseline(benchmark::State& state) { keptIcuNegotiation(state); }
BENCHMARK(BM_NegotiateKeptMatcher_KeptBaseline)->Apply(availableSizes);

void BM_FallbackChain(benchmark::State& state) {
  Cycle languages(supportedIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(fallbackChain(languages.next()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_FallbackChain);

void BM_LanguageChoices(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(languageChoices(serverLanguages(), "de"));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_LanguageChoices);

void BM_FindLanguages(benchmark::State& state) {
  const std::vector<std::string> queries{"deutsch", "engl", "fra", "deu", "chinese", "ja"};
  Cycle query(queries);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(findLanguages(query.next(), "en"));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_FindLanguages);

}  // namespace
}  // namespace tongwell::bench
