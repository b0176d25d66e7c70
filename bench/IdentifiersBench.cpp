// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Supported languages, exemplars, normalization, the likely-subtag transforms
// and minimized language lists, each beside a plain search of the same table
// or the ICU calls that it must make.
#include <benchmark/benchmark.h>
#include <unicode/localematcher.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "data/LanguageCodeExceptions.h"
#include "data/LanguageExemplars.h"
#include "data/MinimizedLanguages.h"
#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "support/BenchSupport.h"
#include "tongwell/Locale.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

// A binary search of the supported-language table by exact key.
std::optional<std::string_view> searchExemplars(std::string_view key) {
  // The key is compared as spelled, so an underscore or an outdated code is not corrected here.
  // Baselines whose inputs need canonicalizing pass the result of icuCanonicalTag in a separate
  // call.
  return data::findLanguageExemplar(key);
}

// What canonicalization cannot avoid: ICU's parse of the tag, its CLDR
// canonicalization and the hyphen form of the result.
std::string icuCanonicalTag(const std::string& identifier) {
  // Works on a copy, since the replacement below edits in place and the inputs are shared by every
  // iteration. Traced through: "iw_IL" becomes the tag "iw-IL", is parsed and canonicalized to
  // Hebrew, and is returned as "he-IL".
  std::string tag = identifier;
  // BCP 47 separates subtags with hyphens, while callers also hand over ICU's underscore form,
  // such as "zh-Hant_HK" from the language-with-region baseline.
  std::replace(tag.begin(), tag.end(), '_', '-');
  char name[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), name, sizeof name, &parsed, &status);
  const icu::Locale locale = icu::Locale::createCanonical(name);
  // The status from the parse is passed on, and ICU functions do nothing when given a failing one,
  // so a failed parse gives an empty string.
  return locale.toLanguageTag<std::string>(status);
}

// Identifiers with a region or a script, as callers hand them over.
const std::vector<std::string>& regionalIdentifiers() {
  // A function-local static is built on the first call, which each benchmark makes before its
  // timed loop. The reference stays valid for the whole run, so the library's benchmark and its
  // baseline read the same strings.
  static const std::vector<std::string> identifiers{"zh-TW", "en-US", "pt-BR", "es-419", "sr-Latn-RS",
                                                    "de-AT", "hi-IN", "fr-CA", "ja-JP",  "zh-Hans-CN",
                                                    "ar-EG", "en-GB", "ru-RU", "ko-KR",  "uz-Cyrl"};
  return identifiers;
}

using Pair = std::pair<std::string, std::string>;

// Each pair is a language identifier and the region to put into it. Some identifiers already carry
// another region, as "zh-TW" with "HK", so the old region has to be dropped and not just a new one
// appended.
const std::vector<Pair>& languagesWithRegions() {
  static const std::vector<Pair> pairs{{"zh-TW", "HK"}, {"en", "GB"},     {"pt", "BR"}, {"es-419", "MX"},
                                       {"fr-CA", "CH"}, {"hi", "IN"},     {"de", "AT"}, {"sr-Latn", "ME"},
                                       {"ar", "EG"},    {"zh-Hans", "SG"}};
  return pairs;
}

const std::vector<std::pair<Locale, Locale>>& localePairs() {
  // Half of the pairs expand to the same identifier and half do not: "en" and "en_US" both give
  // en_Latn_US, while "fr_CA" gives fr_Latn_CA and "fr" gives fr_Latn_FR. Both outcomes are
  // therefore timed.
  static const std::vector<std::pair<Locale, Locale>> pairs{
      {Locale("en"), Locale("en_US")},      {Locale("zh_TW"), Locale("zh_Hant_TW")},
      {Locale("en_GB"), Locale("en_US")},   {Locale("pt_BR"), Locale("pt_PT")},
      {Locale("sr"), Locale("sr_Cyrl_RS")}, {Locale("fr_CA"), Locale("fr")}};
  return pairs;
}

// Preference lists of one to three languages, most preferred first. Each inner list is one input,
// passed whole to a single call.
const std::vector<std::vector<std::string>>& userLanguageLists() {
  static const std::vector<std::vector<std::string>> lists{
      {"de-AT", "en-US"}, {"fr-CH", "en-GB", "de"}, {"gsw"}, {"zh-Hant-HK", "en"},
      {"es-MX"},          {"ja-JP", "en-US"}};
  return lists;
}

// uloc_addLikelySubtags into an identifier buffer, as the library calls it.
std::string likelySubtags(const std::string& identifier) {
  char buffer[ULOC_FULLNAME_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_addLikelySubtags(identifier.c_str(), buffer, sizeof buffer, &status);
  // When ICU reports an error the identifier comes back unexpanded, so callers always have a
  // string to go on with. On success "zh-TW" gives "zh_Hant_TW".
  return U_FAILURE(status) ? identifier : std::string(buffer);
}

// The language and script of an expanded identifier, in underscore form.
std::string languageAndScript(const std::string& expanded) {
  // Both buffers use ICU's own capacities for these subtags, which include the terminating null.
  char language[ULOC_LANG_CAPACITY];
  char script[ULOC_SCRIPT_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(expanded.c_str(), language, sizeof language, &status);
  uloc_getScript(expanded.c_str(), script, sizeof script, &status);
  // An identifier without a script leaves an empty string in the buffer, and then no underscore is
  // added: "de_Latn_AT" gives "de_Latn", but an unexpanded "de" gives "de".
  return std::string(language) + (*script != '\0' ? "_" + std::string(script) : "");
}

// What a base language cannot avoid: the region test, the expansion, and the
// normalization of the result (canonicalization, then the table).
std::string icuBaseLanguage(const std::string& identifier) {
  // The region is read only for the cost of the call; its value has no part in the result.
  char region[ULOC_COUNTRY_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getCountry(identifier.c_str(), region, sizeof region, &status);
  // For "de-AT" the expansion is "de_Latn_AT", languageAndScript cuts that to "de_Latn", and the
  // canonical tag is "de-Latn". The order matters: cutting before expanding would lose the region
  // that decides the script, as TW does for "zh-TW".
  const std::string canonical = icuCanonicalTag(languageAndScript(likelySubtags(identifier)));
  // The lookup is made for its cost alone. The canonical tag is returned whether or not the table
  // holds it.
  benchmark::DoNotOptimize(searchExemplars(canonical));
  return canonical;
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
    // The set is built and destroyed within each iteration, so filling it, copying each string and
    // freeing it all are part of the measured time.
    std::unordered_set<std::string> languages;
    // Reserving for the row count keeps the set from rehashing as it grows, which would add work
    // that a plain build of the answer does not need.
    languages.reserve(data::languageExemplars().size());
    for (const auto& row : data::languageExemplars()) languages.emplace(row.language());
    benchmark::DoNotOptimize(languages);
  }
}
BENCHMARK(BM_SupportedLanguages_Baseline);

void BM_ExemplarForLanguage(benchmark::State& state) {
  // Each benchmark sets up its inputs before the allocation counter and the loop, so building the
  // list is not part of an iteration.
  Cycle inputs(supportedIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::exemplarForLanguage(inputs.next()));
  // kTable goes to the operations whose baseline is one table lookup. Where the baseline makes ICU
  // calls, the operation has kIcuCalls or kNone instead.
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
    // The input is taken once and held by reference, because a second next() would move on and the
    // two lookups would be of different identifiers.
    const std::string& input = inputs.next();
    benchmark::DoNotOptimize(searchExemplars(input));
    // Both lookups run for every input, whatever the first one finds: the first stands for trying
    // the identifier as given, the second for trying it again once canonicalized.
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

// For identifiers taken from the supported ones, normalization is held against a single lookup
// with no ICU call, the same work as the exemplar baseline.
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
    // The exceptions are searched under both spellings, the one given and the canonical one.
    // Unlike the canonical exemplar baseline, the canonical form is not looked up among the
    // exemplars.
    benchmark::DoNotOptimize(data::findLanguageCodeException(input));
    benchmark::DoNotOptimize(data::findLanguageCodeException(canonical));
  }
}
BENCHMARK(BM_NormalizedLanguageIdentifierCanonical_Baseline);

void BM_BaseLanguageFromLanguage(benchmark::State& state) {
  Cycle inputs(regionalIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::baseLanguageFromLanguage(inputs.next()));
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_BaseLanguageFromLanguage);

void BM_BaseLanguageFromLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(regionalIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(icuBaseLanguage(inputs.next()));
}
BENCHMARK(BM_BaseLanguageFromLanguage_Baseline);

void BM_ScriptCodeFromLanguage(benchmark::State& state) {
  Cycle inputs(regionalIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::scriptCodeFromLanguage(inputs.next()));
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_ScriptCodeFromLanguage);

void BM_ScriptCodeFromLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(regionalIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // Expansion comes first because most of the inputs name no script: "zh-TW" has one only as
    // "zh_Hant_TW", which gives "Hant".
    const std::string expanded = likelySubtags(inputs.next());
    char script[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getScript(expanded.c_str(), script, sizeof script, &status);
    benchmark::DoNotOptimize(std::string(script));
  }
}
BENCHMARK(BM_ScriptCodeFromLanguage_Baseline);

void BM_LanguageFromLanguage(benchmark::State& state) {
  Cycle inputs(languagesWithRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Pair& pair = inputs.next();
    benchmark::DoNotOptimize(TongwellExtensions::languageFromLanguage(pair.first, pair.second));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_LanguageFromLanguage);

// The base language, then the region put in and the result normalized.
void BM_LanguageFromLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(languagesWithRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Pair& pair = inputs.next();
    const std::string base = icuBaseLanguage(pair.first);
    // For "zh-TW" with "HK" the base is "zh-Hant", the joined string "zh-Hant_HK", and the
    // canonical tag "zh-Hant-HK". The mixed separators do no harm, since icuCanonicalTag turns
    // underscores into hyphens before parsing.
    const std::string canonical = icuCanonicalTag(base + "_" + pair.second);
    benchmark::DoNotOptimize(searchExemplars(canonical));
  }
}
BENCHMARK(BM_LanguageFromLanguage_Baseline);

void BM_IsEquivalentTo(benchmark::State& state) {
  Cycle inputs(localePairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // The binding refers to the stored pair, so no Locale is copied inside the timed loop.
    const auto& [receiver, other] = inputs.next();
    benchmark::DoNotOptimize(TongwellExtensions::isEquivalentTo(receiver, other));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_IsEquivalentTo);

void BM_IsEquivalentTo_Baseline(benchmark::State& state) {
  Cycle inputs(localePairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto& [receiver, other] = inputs.next();
    // Two locales count as equivalent here when their expansions are the same string. Both
    // expansions are made for every pair, so unequal pairs such as pt_BR and pt_PT cost two ICU
    // calls as well.
    benchmark::DoNotOptimize(likelySubtags(receiver.identifier()) == likelySubtags(other.identifier()));
  }
}
BENCHMARK(BM_IsEquivalentTo_Baseline);

// A thousand identifiers of a large available list, as a caller expands or
// minimizes them over and over (each is seen again after the other 999).
const std::vector<std::string>& thousandIdentifiers() {
  static const std::vector<std::string> identifiers = availableLanguages(1000);
  return identifiers;
}

// uloc_minimizeSubtags into an identifier buffer.
std::string minimizedSubtags(const std::string& identifier) {
  char buffer[ULOC_FULLNAME_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_minimizeSubtags(identifier.c_str(), buffer, sizeof buffer, &status);
  // As with the expansion, an error gives the identifier back unchanged. On success "en_Latn_US"
  // is cut to "en".
  return U_FAILURE(status) ? identifier : std::string(buffer);
}

void BM_MaximizeIdentifiers(benchmark::State& state) {
  Cycle inputs(thousandIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(internal::addLikelySubtagsForLocaleIdentifier(inputs.next()));
  setTarget(state, Target::kNone, 1.0);
}
BENCHMARK(BM_MaximizeIdentifiers);

// Nothing is carried from one iteration to the next: an identifier that comes round again costs a
// full ICU call each time.
void BM_MaximizeIdentifiers_KeptBaseline(benchmark::State& state) {
  Cycle inputs(thousandIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(likelySubtags(inputs.next()));
}
BENCHMARK(BM_MaximizeIdentifiers_KeptBaseline);

void BM_MinimizeIdentifiers(benchmark::State& state) {
  Cycle inputs(thousandIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(internal::minimizeSubtagsForLocaleIdentifier(inputs.next()));
  setTarget(state, Target::kNone, 1.0);
}
BENCHMARK(BM_MinimizeIdentifiers);

void BM_MinimizeIdentifiers_KeptBaseline(benchmark::State& state) {
  Cycle inputs(thousandIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(minimizedSubtags(inputs.next()));
}
BENCHMARK(BM_MinimizeIdentifiers_KeptBaseline);

void BM_MinimizedLanguagesFromLanguages(benchmark::State& state) {
  Cycle inputs(userLanguageLists());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::minimizedLanguagesFromLanguages(inputs.next()));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_MinimizedLanguagesFromLanguages);

// The three matches it asks for: the list against the minimized vocabulary and
// against the device languages, then the device language against the vocabulary.
void BM_MinimizedLanguagesFromLanguages_Baseline(benchmark::State& state) {
  // The vocabulary and the device list are put together before the loop, so only the matchers
  // built from them and their matches are timed.
  const std::vector<std::string> vocabulary(data::minimizedLanguages().begin(),
                                            data::minimizedLanguages().end());
  std::vector<std::string> device;
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    std::string tag = uloc_getAvailable(i);
    // ICU lists its locales with underscores, as "zh_Hant_HK"; they are turned into hyphenated
    // tags like the other lists given to buildMatcher.
    std::replace(tag.begin(), tag.end(), '_', '-');
    device.push_back(std::move(tag));
  }
  Cycle inputs(userLanguageLists());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const std::vector<std::string>& list = inputs.next();
    // The matcher is a temporary that lives to the end of this statement, long enough for the
    // match. It is built again for every use, so an iteration pays for two or three builds.
    benchmark::DoNotOptimize(bestMatch(buildMatcher(vocabulary), list));
    const int32_t deviceIndex = bestMatch(buildMatcher(device), list);
    // A negative index means that no device language matched. The third match is then skipped,
    // which also keeps the cast to size_t from turning a negative number into a huge index.
    if (deviceIndex >= 0) {
      benchmark::DoNotOptimize(bestMatch(buildMatcher(vocabulary), device[static_cast<size_t>(deviceIndex)]));
    }
  }
}
BENCHMARK(BM_MinimizedLanguagesFromLanguages_Baseline);

}  // namespace
}  // namespace tongwell::bench
