// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The platform queries that the operations make on every call, each beside
// the least that its answer needs: a stat of the preference file for a stored
// value (a query that sees changes at once cannot do less), ICU's
// canonicalization, and one matcher build and match.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unicode/localematcher.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/BenchSupport.h"

namespace tongwell::bench {
namespace {

// Called inside the timed loops, so the cost of reaching the services object is counted with each
// query.
const platform::Services& platformServices() { return platform::services(); }

// Builds the path that the stat baselines use: with XDG_CONFIG_HOME set to "/tmp/cfg" it is
// "/tmp/cfg/tongwell/preferences.json". The null test is needed because a std::string cannot be
// built from a null pointer. An unset variable leaves the path starting at "/tongwell", with no
// fallback to the home directory.
std::string userPreferenceFile() {
  const char* home = std::getenv("XDG_CONFIG_HOME");
  return std::string(home != nullptr ? home : "") + "/tongwell/preferences.json";
}

// The display languages of an override row as the names lookup passes them.
const std::vector<std::string>& overrideCandidates() {
  // A fixed list of forty tags, built once and shared by the library benchmark and its baseline.
  // It contains "pt-BR", the reader both of them use, so an exact match exists.
  static const std::vector<std::string> candidates{
      "zxx",      "ar",       "ca",      "cs",         "da",         "de",      "el",         "en",
      "es",       "fi",       "fr",      "he",         "hi",         "hr",      "hu",         "id",
      "it",       "ja",       "ko",      "ms",         "nb",         "nl",      "pl",         "pt-BR",
      "pt-PT",    "ru",       "sk",      "sv",         "th",         "tr",      "uk",         "vi",
      "yue-Hans", "yue-Hant", "zh-Hans", "zh-Hans-MY", "zh-Hans-SG", "zh-Hant", "zh-Hant-MY", "zh-Hant-SG"};
  return candidates;
}

void BM_DeviceCapability(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platformServices().deviceCapability("marigold"));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_DeviceCapability);

// The path is put together before the loop, leaving one system call per iteration. A missing file
// still costs a call, which then returns -1.
void BM_DeviceCapability_Baseline(benchmark::State& state) {
  const std::string file = userPreferenceFile();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // The struct keyword is required, since the function stat hides the type of the same name.
    // Only the return value is kept, and the contents of info are not read.
    struct stat info;
    benchmark::DoNotOptimize(stat(file.c_str(), &info));
  }
}
BENCHMARK(BM_DeviceCapability_Baseline);

void BM_PlatformSystemLanguages(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platformServices().platformSystemLanguages());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_PlatformSystemLanguages);

// Does the same work as the device capability baseline, registered under a second name so that the
// system languages query has its own figure beside it.
void BM_PlatformSystemLanguages_Baseline(benchmark::State& state) {
  const std::string file = userPreferenceFile();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    struct stat info;
    benchmark::DoNotOptimize(stat(file.c_str(), &info));
  }
}
BENCHMARK(BM_PlatformSystemLanguages_Baseline);

// Has no baseline of its own here, so its time stands alone.
void BM_UserPreferredLanguages(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platformServices().userPreferredLanguages());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_UserPreferredLanguages);

void BM_CanonicalLanguageIdentifier(benchmark::State& state) {
  Cycle inputs(canonicalizableIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(platformServices().canonicalLanguageIdentifier(inputs.next()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_CanonicalLanguageIdentifier);

// Cycles through the same identifiers as the library benchmark and does the conversion with ICU
// alone.
void BM_CanonicalLanguageIdentifier_Baseline(benchmark::State& state) {
  Cycle inputs(canonicalizableIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // Reset in each iteration. ICU calls do nothing once the status is a failure, so one bad tag
    // would otherwise make the later iterations look almost free.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(inputs.next(), status);
    // The tag goes to a locale name, through canonicalization and back to a tag, for example
    // "zh-Hant-TW" to "zh_Hant_TW" and back.
    benchmark::DoNotOptimize(
        icu::Locale::createCanonical(locale.getName()).toLanguageTag<std::string>(status));
  }
}
BENCHMARK(BM_CanonicalLanguageIdentifier_Baseline);

// The matching behind the names' override lookup: forty candidates, one reader.
void BM_PreferredLocalizations(benchmark::State& state) {
  // Built before the loop, so that only the query is measured and not the making of its argument.
  const std::vector<std::string> reader{"pt-BR"};
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platformServices().preferredLocalizations(overrideCandidates(), reader));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_PreferredLocalizations);

void BM_PreferredLocalizations_Baseline(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  // Builds and destroys a matcher over the forty candidates in each iteration. Moving the build
  // out of the loop would leave only the match to be timed.
  for (auto _ : state) benchmark::DoNotOptimize(bestMatch(buildMatcher(overrideCandidates()), "pt-BR"));
}
BENCHMARK(BM_PreferredLocalizations_Baseline);

}  // namespace
}  // namespace tongwell::bench
