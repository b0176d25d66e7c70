// Supported languages, exemplars and normalization, each beside a plain
// search of the same table or the ICU canonicalization it must make.
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <string>
#include <unordered_set>

#include "data/LanguageCodeExceptions.h"
#include "data/LanguageExemplars.h"
#include "identifiers/Normalization.h"
#include "support/BenchSupport.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

// A binary search of the supported-language table by exact key.
const data::LanguageExemplar* searchExemplars(std::string_view key) {
  const auto table = data::languageExemplars();
  const auto found = std::lower_bound(
      table.begin(), table.end(), key,
      [](const data::LanguageExemplar& row, std::string_view wanted) { return row.language < wanted; });
  return found != table.end() && found->language == key ? &*found : nullptr;
}

// What canonicalization cannot avoid: ICU's parse of the tag, its CLDR
// canonicalization and the hyphen form of the result.
std::string icuCanonicalTag(const std::string& identifier) {
  std::string tag = identifier;
  std::replace(tag.begin(), tag.end(), '_', '-');
  char name[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), name, sizeof name, &parsed, &status);
  const icu::Locale locale = icu::Locale::createCanonical(name);
  return locale.toLanguageTag<std::string>(status);
}

void BM_SupportedLanguages(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::supportedLanguages());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_SupportedLanguages);

void BM_SupportedLanguages_Baseline(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    std::unordered_set<std::string> languages;
    languages.reserve(data::languageExemplars().size());
    for (const auto& row : data::languageExemplars()) languages.emplace(row.language);
    benchmark::DoNotOptimize(languages);
  }
}
BENCHMARK(BM_SupportedLanguages_Baseline);

void BM_ExemplarForLanguage(benchmark::State& state) {
  Cycle inputs(supportedIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::exemplarForLanguage(inputs.next()));
  setTarget(state, Target::kTable);
}
BENCHMARK(BM_ExemplarForLanguage);

void BM_ExemplarForLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(supportedIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(searchExemplars(inputs.next()));
}
BENCHMARK(BM_ExemplarForLanguage_Baseline);

void BM_ExemplarForLanguageCanonical(benchmark::State& state) {
  Cycle inputs(canonicalizableIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::exemplarForLanguage(inputs.next()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_ExemplarForLanguageCanonical);

void BM_ExemplarForLanguageCanonical_Baseline(benchmark::State& state) {
  Cycle inputs(canonicalizableIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const std::string& input = inputs.next();
    benchmark::DoNotOptimize(searchExemplars(input));
    benchmark::DoNotOptimize(searchExemplars(icuCanonicalTag(input)));
  }
}
BENCHMARK(BM_ExemplarForLanguageCanonical_Baseline);

void BM_NormalizedLanguageIdentifier(benchmark::State& state) {
  Cycle inputs(supportedIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(internal::normalizedLanguageIdentifierFromString(inputs.next()));
  }
  setTarget(state, Target::kTable);
}
BENCHMARK(BM_NormalizedLanguageIdentifier);

void BM_NormalizedLanguageIdentifier_Baseline(benchmark::State& state) {
  Cycle inputs(supportedIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(searchExemplars(inputs.next()));
}
BENCHMARK(BM_NormalizedLanguageIdentifier_Baseline);

void BM_NormalizedLanguageIdentifierCanonical(benchmark::State& state) {
  Cycle inputs(canonicalizableIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(internal::normalizedLanguageIdentifierFromString(inputs.next()));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_NormalizedLanguageIdentifierCanonical);

void BM_NormalizedLanguageIdentifierCanonical_Baseline(benchmark::State& state) {
  Cycle inputs(canonicalizableIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const std::string& input = inputs.next();
    benchmark::DoNotOptimize(searchExemplars(input));
    const std::string canonical = icuCanonicalTag(input);
    benchmark::DoNotOptimize(data::findLanguageCodeException(input));
    benchmark::DoNotOptimize(data::findLanguageCodeException(canonical));
  }
}
BENCHMARK(BM_NormalizedLanguageIdentifierCanonical_Baseline);

}  // namespace
}  // namespace tongwell::bench
