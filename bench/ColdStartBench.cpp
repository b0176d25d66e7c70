// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The first call of an operation in a fresh process, beside ICU's own first
// call for the same work, as a program that makes the call once would write
// it (its objects built for that call, its answer in the form the
// operation gives). Each iteration forks a child that has touched neither
// the library nor ICU; the child times its one call and reports the time,
// which is the iteration's. The parent never calls either itself.
//
// Labels: "target=cold" allows an operation 1 ms over ICU's first call;
// "target=cold:0.3" 0.3 ms, for the calls a program most often makes first
// (names, a region's languages, matching and negotiation).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unicode/localematcher.h>
#include <unicode/locid.h>
#include <unicode/uldnames.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/BenchSupport.h"
#include "tongwell/Locale.h"
#include "tongwell/Negotiation.h"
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

// The labels of the operations; a baseline has none.
constexpr const char* kWithinOneMillisecond = "target=cold";
constexpr const char* kWithinThreeTenths = "target=cold:0.3";
constexpr const char* kBaseline = nullptr;

void coldStart(benchmark::State& state, const std::function<void()>& work, const char* label) {
  for (auto _ : state) {
    const double seconds = firstCallInChild(work);
    if (seconds < 0) {
      state.SkipWithError("the child failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  if (label != nullptr) state.SetLabel(label);
}

#define TONGWELL_COLD_BENCHMARK(name) \
  BENCHMARK(name)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond)

// ICU's English name for `code` as a menu shows it, in UTF-8 as the
// library answers: the names object opened for the one call.
using IcuNameFill = int32_t (*)(const ULocaleDisplayNames*, const char*, UChar*, int32_t, UErrorCode*);
std::string icuEnglishMenuName(IcuNameFill fill, const char* code) {
  UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                                UDISPCTX_LENGTH_FULL};
  UErrorCode status = U_ZERO_ERROR;
  ULocaleDisplayNames* names = uldn_openForContext("en", contexts, 3, &status);
  UChar buffer[128];
  const int32_t length = fill(names, code, buffer, 128, &status);
  uldn_close(names);
  std::string name;
  if (U_SUCCESS(status)) icu::UnicodeString(buffer, length).toUTF8String(name);
  return name;
}

const std::vector<std::string> kAvailable{"en", "fr", "de", "es", "it", "ja", "zh-Hans", "pt-BR", "ru", "ar"};
const std::vector<std::string> kPreferred{"fr-CH", "en-GB", "de"};

void BM_ColdLocale(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(Locale("fr_CH").languageCode()); }, kWithinOneMillisecond);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLocale);

void BM_ColdLocale_Baseline(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(icu::Locale("fr_CH").getLanguage()); }, kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLocale_Baseline);

void BM_ColdMatchedLanguages(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(
            TongwellExtensions::matchedLanguagesFromAvailableLanguages(kAvailable, kPreferred));
      },
      kWithinThreeTenths);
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
      kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdMatchedLanguages_Baseline);

const std::string kAcceptLanguage = "fr-CH, fr;q=0.9, en-GB;q=0.8, en;q=0.7, de;q=0.5, *;q=0.1";

void BM_ColdNegotiateLanguage(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(negotiateLanguage(kAvailable, kAcceptLanguage)); },
      kWithinThreeTenths);
}
TONGWELL_COLD_BENCHMARK(BM_ColdNegotiateLanguage);

// A matcher over the available languages, the first of them served when no
// preference is, built for the one header and asked with it.
void BM_ColdNegotiateLanguage_Baseline(benchmark::State& state) {
  coldStart(
      state,
      [] {
        std::vector<icu::Locale> locales;
        for (const std::string& language : kAvailable) {
          UErrorCode status = U_ZERO_ERROR;
          locales.push_back(icu::Locale::forLanguageTag(language, status));
        }
        icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> range(locales.begin(),
                                                                                   locales.end());
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocaleMatcher matcher = icu::LocaleMatcher::Builder()
                                               .setSupportedLocales(range)
                                               .setDefaultLocale(&locales.front())
                                               .build(status);
        const icu::Locale* best = matcher.getBestMatchForListString(kAcceptLanguage, status);
        UErrorCode tagStatus = U_ZERO_ERROR;
        benchmark::DoNotOptimize(best->toLanguageTag<std::string>(tagStatus));
      },
      kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdNegotiateLanguage_Baseline);

void BM_ColdDisplayNameForLanguage(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(
            TongwellExtensions::displayNameForLanguage("de", "en", DisplayNameContextListOrMenu));
      },
      kWithinThreeTenths);
}
TONGWELL_COLD_BENCHMARK(BM_ColdDisplayNameForLanguage);

void BM_ColdDisplayNameForLanguage_Baseline(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(icuEnglishMenuName(uldn_localeDisplayName, "de")); }, kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdDisplayNameForLanguage_Baseline);

void BM_ColdDisplayNameForRegion(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(
            TongwellExtensions::displayNameForRegion("CH", "en", DisplayNameContextListOrMenu, false));
      },
      kWithinThreeTenths);
}
TONGWELL_COLD_BENCHMARK(BM_ColdDisplayNameForRegion);

void BM_ColdDisplayNameForRegion_Baseline(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(icuEnglishMenuName(uldn_regionDisplayName, "CH")); }, kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdDisplayNameForRegion_Baseline);

void BM_ColdLanguagesForRegion(benchmark::State& state) {
  coldStart(
      state,
      [] {
        benchmark::DoNotOptimize(TongwellExtensions::languagesForRegion(
            "CH", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone));
      },
      kWithinThreeTenths);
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
      kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdLanguagesForRegion_Baseline);

void BM_ColdBaseLanguageFromLanguage(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(TongwellExtensions::baseLanguageFromLanguage("iw_IL")); },
      kWithinOneMillisecond);
}
TONGWELL_COLD_BENCHMARK(BM_ColdBaseLanguageFromLanguage);

void BM_ColdBaseLanguageFromLanguage_Baseline(benchmark::State& state) {
  coldStart(
      state, [] { benchmark::DoNotOptimize(icu::Locale::createCanonical("iw_IL").getLanguage()); },
      kBaseline);
}
TONGWELL_COLD_BENCHMARK(BM_ColdBaseLanguageFromLanguage_Baseline);

}  // namespace
}  // namespace tongwell::bench
