// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Region languages, the region catalogue and country-code top-level domains,
// each beside the platform queries or ICU calls that the library makes for it.
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/uenum.h>
#include <unicode/uidna.h>
#include <unicode/uloc.h>
#include <unicode/uregion.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/CountryCodeTopLevelDomains.h"
#include "platform/Services.h"
#include "platform/SupplementalData.h"
#include "regions/RegionLanguages.h"
#include "support/BenchSupport.h"
#include "tongwell/Locale.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

// Region queries of the library are timed beside loops that ask the platform, ICU or the domain
// table directly. A RegionQuery bundles the four arguments of languagesForRegion; the other pairs
// cycle through plain lists of codes, languages or locales, held in function-local statics so that
// both sides read the same inputs. The helpers sharesAndCanonicalForms, icuContainer and
// icuDomains each do one whole query for a baseline. The kept baselines show what remains when a
// caller holds the data between calls: for region languages a map filled before the loop, for
// containers the same ICU calls again.
struct RegionQuery {
  std::string region;
  std::optional<std::string> subdivision;
  RegionLanguageThreshold threshold;
  RegionLanguageFilter filter;
};

// Whole regions with no adjustment at the threshold: every one asks the platform.
const std::vector<RegionQuery>& regionQueries() {
  static const std::vector<RegionQuery> queries{
      {"DE", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone},
      {"US", std::nullopt, RegionLanguageThresholdAll, RegionLanguageFilterNone},
      {"CH", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone},
      {"IN", std::nullopt, RegionLanguageThresholdPopular, RegionLanguageFilterNone},
      {"NG", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone},
      {"ZA", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone}};
  return queries;
}

// Three queries filter by keyboard languages and one by system languages. `IN` with `JK` is the
// one query in these lists that names a subdivision.
const std::vector<RegionQuery>& filteredQueries() {
  static const std::vector<RegionQuery> queries{
      {"IN", std::nullopt, RegionLanguageThresholdPopular, RegionLanguageFilterKeyboardLanguages},
      {"CH", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterKeyboardLanguages},
      {"IN", "JK", RegionLanguageThresholdMinimum, RegionLanguageFilterKeyboardLanguages},
      {"CA", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterSystemLanguages}};
  return queries;
}

// The threshold as a fraction: a share of 0.3 passes at the minimum threshold but not at the
// popular one, and anything else, including the all threshold, sets no lower bound. The loops that
// work at the minimum threshold without calling this write 0.05 themselves, so a change here has
// to be made there too.
double minimumShare(RegionLanguageThreshold threshold) {
  return threshold == RegionLanguageThresholdMinimum   ? 0.05
         : threshold == RegionLanguageThresholdPopular ? 0.6
                                                       : 0.0;
}

// ICU's canonical form of a language code, in hyphen form.
std::string canonicalTag(const char* code) {
  // Turns an underscore form such as `zh_Hant` into `zh-Hant`.
  UErrorCode status = U_ZERO_ERROR;
  return icu::Locale::createCanonical(code).toLanguageTag<std::string>(status);
}

// The two share queries and the canonical form of each language they name.
std::vector<std::string> sharesAndCanonicalForms(const RegionQuery& query) {
  const platform::Services& platform = platform::services();
  const double minimum = minimumShare(query.threshold);
  platform::Status status = platform::kSuccess;
  // The first call passes no buffer and only learns the number of entries; the second fills a
  // buffer of that size. Region and minimum must be the same in both, or the count would not fit
  // the entries.
  const int32_t count = platform.regionLanguageShares(query.region.c_str(), minimum, nullptr, 0, &status);
  // A negative count becomes an empty vector; cast directly, it would ask for an enormous one.
  std::vector<platform::LanguageShare> entries(static_cast<size_t>(std::max(count, 0)));
  platform.regionLanguageShares(query.region.c_str(), minimum, entries.data(), count, &status);
  std::vector<std::string> languages;
  // The canonical forms keep the order in which the platform returned the entries.
  for (const auto& entry : entries) languages.push_back(canonicalTag(entry.language));
  return languages;
}

void BM_LanguagesForRegion(benchmark::State& state) {
  Cycle inputs(regionQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // The query is bound once because its four fields have to come from the same entry; calling
    // next() for each argument would take them from separate calls.
    const RegionQuery& query = inputs.next();
    benchmark::DoNotOptimize(TongwellExtensions::languagesForRegion(query.region, query.subdivision,
                                                                    query.threshold, query.filter));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_LanguagesForRegion);

void BM_LanguagesForRegion_Baseline(benchmark::State& state) {
  Cycle inputs(regionQueries());
  AllocationsPerIteration allocations(state);
  // Uses only the region and threshold of each query. That is enough because these queries have
  // neither a subdivision nor a filter.
  for (auto _ : state) benchmark::DoNotOptimize(sharesAndCanonicalForms(inputs.next()));
}
BENCHMARK(BM_LanguagesForRegion_Baseline);

// Every region ICU knows, at the minimum threshold, without a filter.
void BM_LanguagesOfEveryRegion(benchmark::State& state) {
  // Goes through the same list of codes as the kept baseline, so the two can be compared region by
  // region.
  Cycle inputs(isoRegionCodes());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::languagesForRegion(
        inputs.next(), std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone));
  }
  setTarget(state, Target::kNone, 2);
}
BENCHMARK(BM_LanguagesOfEveryRegion);

// ICU's territory data as a caller who reads it once keeps it: each region's
// languages in canonical form with their shares, largest first. A query is
// a lookup and the languages that reach the share.
void BM_LanguagesOfEveryRegion_KeptBaseline(benchmark::State& state) {
  // Everything up to the Cycle is preparation: the canonical forms are computed here once, which
  // leaves the timed loop with a lookup and string copies.
  std::map<std::string, std::vector<std::pair<std::string, double>>, std::less<>> kept;
  for (const std::string& region : isoRegionCodes()) {
    // Indexing creates the entry even for a region without share data, so such a region is later
    // found with an empty list.
    auto& languages = kept[region];
    // A null pointer means that there are no shares for the region, and its list stays empty.
    if (const auto* shares = platform::languageSharesOfRegion(region)) {
      for (const auto& [language, share] : *shares)
        languages.emplace_back(canonicalTag(language.c_str()), share);
    }
  }
  Cycle inputs(isoRegionCodes());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    std::vector<std::string> languages;
    const auto found = kept.find(inputs.next());
    if (found != kept.end()) {
      for (const auto& [language, share] : found->second) {
        // The bound is inclusive and corresponds to the minimum threshold. Shares of 0.65, 0.05
        // and 0.01 give the first two languages. Each share is tested, so the result does not
        // depend on their order.
        if (share >= 0.05) languages.push_back(language);
      }
    }
    benchmark::DoNotOptimize(languages);
  }
}
BENCHMARK(BM_LanguagesOfEveryRegion_KeptBaseline);

// With a filter the region languages are matched against the keyboard or the
// system languages.
void BM_LanguagesForRegionFiltered(benchmark::State& state) {
  // These queries have no baseline beside them; the unfiltered benchmark is the nearest
  // comparison, though its mix of regions differs.
  Cycle inputs(filteredQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const RegionQuery& query = inputs.next();
    benchmark::DoNotOptimize(TongwellExtensions::languagesForRegion(query.region, query.subdivision,
                                                                    query.threshold, query.filter));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_LanguagesForRegionFiltered);

// The strings go unchanged to both the library and the platform query, so the script is written in
// underscore form, `zh_Hant`.
const std::vector<std::string>& shareLanguages() {
  static const std::vector<std::string> languages{"de", "fr", "en", "pt", "zh_Hant", "ar", "sw", "es"};
  return languages;
}

void BM_RegionsForLanguage(benchmark::State& state) {
  Cycle inputs(shareLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::regionsForLanguage(inputs.next(), RegionLanguageThresholdMinimum));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_RegionsForLanguage);

// The two share queries of the platform.
void BM_RegionsForLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(shareLanguages());
  // The services reference is fetched once before the loop, so the baseline times the two queries
  // and the buffer between them.
  const platform::Services& platform = platform::services();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const std::string& language = inputs.next();
    platform::Status status = platform::kSuccess;
    // Called without a buffer to get the count, then again to fill one. Both calls need the same
    // language and the same 0.05, the minimum threshold that the library benchmark passes by name.
    const int32_t count = platform.languageRegionShares(language.c_str(), 0.05, nullptr, 0, &status);
    std::vector<platform::RegionShare> entries(static_cast<size_t>(std::max(count, 0)));
    platform.languageRegionShares(language.c_str(), 0.05, entries.data(), count, &status);
    // The raw entries are the result; no codes are converted or copied into strings.
    benchmark::DoNotOptimize(entries);
  }
}
BENCHMARK(BM_RegionsForLanguage_Baseline);

void BM_SupportedRegions(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  // As the call returns a reference, only its address is passed on and the catalogue is not
  // copied.
  for (auto _ : state) benchmark::DoNotOptimize(&TongwellExtensions::supportedRegions());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_SupportedRegions);

// `de-AT` and `es-419` carry a region of their own; the other six need likely subtags to find one.
const std::vector<std::string>& exemplarRegionInputs() {
  static const std::vector<std::string> languages{"fr", "de-AT", "ja", "zh-Hant", "pt", "hi", "sw", "es-419"};
  return languages;
}

void BM_ExemplarRegionForLanguage(benchmark::State& state) {
  Cycle inputs(exemplarRegionInputs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::exemplarRegionForLanguage(inputs.next()));
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_ExemplarRegionForLanguage);

// The written region, else the region of the likely-subtag expansion.
void BM_ExemplarRegionForLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(exemplarRegionInputs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const std::string& language = inputs.next();
    char region[ULOC_COUNTRY_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    // A length of 0 means that no region is written. `de-AT` gives `AT` and skips the expansion,
    // while `fr` expands to `fr_Latn_FR` and the second read gives `FR`. A three-digit region such
    // as `419` also fits, since the buffer has room for three characters and the terminator.
    if (uloc_getCountry(language.c_str(), region, sizeof region, &status) == 0) {
      char expanded[ULOC_FULLNAME_CAPACITY];
      uloc_addLikelySubtags(language.c_str(), expanded, sizeof expanded, &status);
      uloc_getCountry(expanded, region, sizeof region, &status);
    }
    benchmark::DoNotOptimize(std::string(region));
  }
}
BENCHMARK(BM_ExemplarRegionForLanguage_Baseline);

void BM_AvailableContinents(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::availableContinents());
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_AvailableContinents);

void BM_AvailableContinents_Baseline(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    std::vector<std::string> continents;
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* regions = uregion_getAvailable(URGN_CONTINENT, &status);
    while (const char* code = uenum_next(regions, nullptr, &status)) continents.emplace_back(code);
    // The codes have been copied into strings by now; the pointers that the enumeration hands out
    // must not be used after the close.
    uenum_close(regions);
    benchmark::DoNotOptimize(continents);
  }
}
BENCHMARK(BM_AvailableContinents_Baseline);

// Both container pairs use this list. Each code needs a containing region and a continent in ICU's
// data, because icuContainer uses the answers without a test.
const std::vector<std::string>& containedRegions() {
  static const std::vector<std::string> regions{"US", "DE", "JP", "BR", "IN", "ZA", "AU", "EG", "MX", "FR"};
  return regions;
}

// One lookup of the region, its container, and the container's code.
std::string icuContainer(const std::string& code, bool continent) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns the region objects, so there is nothing to close.
  const URegion* region = uregion_getRegionFromCode(code.c_str(), &status);
  // With `continent` set, ICU goes up to the enclosing continent; otherwise it stops at the
  // immediate container. For `DE` that is `150`, Europe, against `155`, Western Europe.
  const URegion* container = continent ? uregion_getContainingRegionOfType(region, URGN_CONTINENT)
                                       : uregion_getContainingRegion(region);
  // The code becomes a std::string, which cannot be built from a null pointer, so the region must
  // be known and have a container of the kind asked for.
  return uregion_getRegionCode(container);
}

void BM_ContainingContinentOfRegion(benchmark::State& state) {
  Cycle inputs(containedRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(TongwellExtensions::containingContinentOfRegion(inputs.next()));
  setTarget(state, Target::kIcuCalls, 1.0);
}
BENCHMARK(BM_ContainingContinentOfRegion);

void BM_ContainingContinentOfRegion_Baseline(benchmark::State& state) {
  Cycle inputs(containedRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(icuContainer(inputs.next(), true));
}
BENCHMARK(BM_ContainingContinentOfRegion_Baseline);

// ICU keeps its regions itself, found by code in its own hash: a caller who
// holds a code has no ICU object of its own to keep, and makes the same calls.
void BM_ContainingContinentOfRegion_KeptBaseline(benchmark::State& state) {
  // Runs the plain baseline itself, so the two results differ only by measurement noise and a
  // change to one changes both.
  BM_ContainingContinentOfRegion_Baseline(state);
}
BENCHMARK(BM_ContainingContinentOfRegion_KeptBaseline);

void BM_ContainingRegionOfRegion(benchmark::State& state) {
  Cycle inputs(containedRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::containingRegionOfRegion(inputs.next()));
  setTarget(state, Target::kIcuCalls, 1.0);
}
BENCHMARK(BM_ContainingRegionOfRegion);

void BM_ContainingRegionOfRegion_Baseline(benchmark::State& state) {
  Cycle inputs(containedRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(icuContainer(inputs.next(), false));
}
BENCHMARK(BM_ContainingRegionOfRegion_Baseline);

void BM_ContainingRegionOfRegion_KeptBaseline(benchmark::State& state) {
  // Delegates for the same reason as the continent benchmark: ICU already keeps the regions.
  BM_ContainingRegionOfRegion_Baseline(state);
}
BENCHMARK(BM_ContainingRegionOfRegion_KeptBaseline);

// Regions with internationalized labels among their domains, and plain ones.
const std::vector<Locale>& domainLocales() {
  // Each locale names its region, because icuDomains and the plain baseline dereference
  // regionCode() directly. Each region also needs a row in the domain table.
  static const std::vector<Locale> locales{Locale("zh_CN"), Locale("ru_RU"), Locale("en_GB"),
                                           Locale("de_DE"), Locale("ar_EG"), Locale("hi_IN"),
                                           Locale("ja_JP"), Locale("ko_KR")};
  return locales;
}

// The table row of the lower-cased region, then one UTS #46 converter for each
// label that is not ASCII, with the UTF-16 and UTF-8 forms around it.
std::vector<std::string> icuDomains(const Locale& locale) {
  std::string region = *locale.regionCode();
  // The table is looked up in lower case, so `GB` becomes `gb`. The lambda takes an unsigned char
  // because std::tolower is undefined for negative values other than EOF.
  std::transform(region.begin(), region.end(), region.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  std::vector<std::string> result;
  const auto row = data::findCountryCodeTopLevelDomains(region);
  for (std::string_view label : *row) {
    // The first byte decides for the whole label: below 0x80 the label is copied as stored. A
    // label that needs conversion therefore has to begin with a non-ASCII character, as `рф` does
    // with the byte 0xD1.
    if (static_cast<unsigned char>(label.front()) < 0x80) {
      result.emplace_back(label);
      continue;
    }
    // A DNS label has at most 63 characters in its ASCII form, so 64 units hold one with its
    // terminator.
    UChar source[64];
    UChar destination[64];
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(source, 64, &length, label.data(), static_cast<int32_t>(label.size()), &status);
    // Opened and closed for each converted label, so a row with several such labels pays for
    // several converters.
    UIDNA* converter = uidna_openUTS46(UIDNA_DEFAULT, &status);
    // ICU checks the size field of this structure, so it has to be set by the initializer before
    // the call.
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    length = uidna_labelToASCII(converter, source, length, destination, 64, &info, &status);
    uidna_close(converter);
    // The converted label is pure ASCII, one byte for each UTF-16 unit, so the string can be sized
    // before the conversion. `рф` goes in as 2 units and comes out as `xn--p1ai`, 8 units and 8
    // bytes. The string supplies its own terminator, so ICU is given no room for one.
    std::string ascii(static_cast<size_t>(length), '\0');
    u_strToUTF8(ascii.data(), length, nullptr, destination, length, &status);
    result.push_back(std::move(ascii));
  }
  return result;
}

void BM_CountryCodeTopLevelDomainsUsingPunycode(benchmark::State& state) {
  Cycle inputs(domainLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(inputs.next(), true));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_CountryCodeTopLevelDomainsUsingPunycode);

void BM_CountryCodeTopLevelDomainsUsingPunycode_Baseline(benchmark::State& state) {
  Cycle inputs(domainLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(icuDomains(inputs.next()));
}
BENCHMARK(BM_CountryCodeTopLevelDomainsUsingPunycode_Baseline);

// Without conversion the row is copied as stored.
void BM_CountryCodeTopLevelDomains(benchmark::State& state) {
  Cycle inputs(domainLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(inputs.next(), false));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_CountryCodeTopLevelDomains);

void BM_CountryCodeTopLevelDomains_Baseline(benchmark::State& state) {
  Cycle inputs(domainLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // The region code is copied out of the returned optional within this statement, so the string
    // can be lowered in place without touching the locale.
    std::string region = *inputs.next().regionCode();
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // `auto` copies the row out of the lookup's result, so it stays valid after that temporary is
    // gone. As in icuDomains, the lookup must succeed.
    const auto row = *data::findCountryCodeTopLevelDomains(region);
    // Each label becomes a string of its own, with non-ASCII labels left in UTF-8, so no ICU call
    // is made here.
    benchmark::DoNotOptimize(std::vector<std::string>(row.begin(), row.end()));
  }
}
BENCHMARK(BM_CountryCodeTopLevelDomains_Baseline);

}  // namespace
}  // namespace tongwell::bench
