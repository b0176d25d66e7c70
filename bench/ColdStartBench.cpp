// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The first call of an operation in a fresh process, beside ICU's own first
// call for the same work. Each iteration forks a child that has touched
// neither the library nor ICU; the child times its one call and reports the
// time, which is the iteration's. The parent never calls either itself.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unicode/localematcher.h>
#include <unicode/locid.h>
#include <unicode/uldnames.h>
#include <unicode/ures.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/BenchSupport.h"
#include "tongwell/Locale.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

// The time of `work` in a forked child, in seconds; negative when the child
// failed.
double firstCallInChild(const std::function<void()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const auto start = std::chrono::steady_clock::now();
    work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ssize_t written = write(pipeEnds[1], &seconds, sizeof seconds);
    _exit(written == sizeof seconds ? 0 : 1);
  }
  close(pipeEnds[1]);
  double seconds = -1;
  if (child < 0 || read(pipeEnds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return seconds;
}

void coldStart(benchmark::State& state, const std::function<void()>& work, bool isOperation) {
  for (auto _ : state) {
    const double seconds = firstCallInChild(work);
    if (seconds < 0) {
      state.SkipWithError("the child failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  if (isOperation) state.SetLabel("target=cold");
}

#define TONGWELL_COLD_BENCHMARK(name) \
  BENCHMARK(name)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond)

const std::vector<std::string> kAvailable{"en", "fr", "de", "es", "it", "ja", "zh-Hans", "pt-BR", "ru", "ar"};
const std::vector<std::string> kPreferred{"fr-CH", "en-GB", "de"};

void BM_ColdLocale(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(Locale("fr_CH").languageCode()); }, true);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLocale);

void BM_ColdLocale_Baseline(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(icu::Locale("fr_CH").getLanguage()); }, false);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLocale_Baseline);

void BM_ColdMatchedLanguages(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(
            TongwellExtensions::matchedLanguagesFromAvailableLanguages(kAvailable, kPreferred));
      },
      true);
}
TONGWELL_COLD_BENCHMARK(BM_ColdMatchedLanguages);

void BM_ColdMatchedLanguages_Baseline(benchmark::State& state) {
  coldStart(
      state,
      [] {
        std::vector<std::string> supported{"zxx"};
        supported.insert(supported.end(), kAvailable.begin(), kAvailable.end());
        const icu::LocaleMatcher matcher = buildMatcher(supported);
        for (const std::string& language : kPreferred) benchmark::DoNotOptimize(bestMatch(matcher, language));
      },
      false);
}
TONGWELL_COLD_BENCHMARK(BM_ColdMatchedLanguages_Baseline);

void BM_ColdDisplayNameForLanguage(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(
            TongwellExtensions::displayNameForLanguage("de", "en", DisplayNameContextListOrMenu));
      },
      true);
}
TONGWELL_COLD_BENCHMARK(BM_ColdDisplayNameForLanguage);

void BM_ColdDisplayNameForLanguage_Baseline(benchmark::State& state) {
  coldStart(
      state,
      [] {
        UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                                      UDISPCTX_LENGTH_FULL};
        UErrorCode status = U_ZERO_ERROR;
        ULocaleDisplayNames* names = uldn_openForContext("en", contexts, 3, &status);
        UChar buffer[128];
        benchmark::DoNotOptimize(uldn_localeDisplayName(names, "de", buffer, 128, &status));
        uldn_close(names);
      },
      false);
}
TONGWELL_COLD_BENCHMARK(BM_ColdDisplayNameForLanguage_Baseline);

void BM_ColdLanguagesForRegion(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(TongwellExtensions::languagesForRegion(
            "CH", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone));
      },
      true);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLanguagesForRegion);

// ICU's territory data for the region, each language's share read and its
// code canonicalized.
void BM_ColdLanguagesForRegion_Baseline(benchmark::State& state) {
  coldStart(
      state,
      [] {
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundle* data = ures_openDirect(nullptr, "supplementalData", &status);
        UResourceBundle* territories = ures_getByKey(data, "territoryInfo", nullptr, &status);
        UResourceBundle* region = ures_getByKey(territories, "CH", nullptr, &status);
        std::vector<std::string> languages;
        for (int32_t i = 0; U_SUCCESS(status) && i < ures_getSize(region); ++i) {
          UResourceBundle* language = ures_getByIndex(region, i, nullptr, &status);
          UResourceBundle* share = ures_getByKey(language, "populationShareF", nullptr, &status);
          benchmark::DoNotOptimize(ures_getInt(share, &status));
          UErrorCode tagStatus = U_ZERO_ERROR;
          languages.push_back(
              icu::Locale::createCanonical(ures_getKey(language)).toLanguageTag<std::string>(tagStatus));
          ures_close(share);
          ures_close(language);
          status = U_ZERO_ERROR;
        }
        ures_close(region);
        ures_close(territories);
        ures_close(data);
        benchmark::DoNotOptimize(languages);
      },
      false);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLanguagesForRegion_Baseline);

void BM_ColdBaseLanguageFromLanguage(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(TongwellExtensions::baseLanguageFromLanguage("iw_IL")); }, true);
}
TONGWELL_COLD_BENCHMARK(BM_ColdBaseLanguageFromLanguage);

void BM_ColdBaseLanguageFromLanguage_Baseline(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(icu::Locale::createCanonical("iw_IL").getLanguage()); }, false);
}
TONGWELL_COLD_BENCHMARK(BM_ColdBaseLanguageFromLanguage_Baseline);

}  // namespace
}  // namespace tongwell::bench
