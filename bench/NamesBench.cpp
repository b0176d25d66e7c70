// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language and region display names, each beside the ICU calls that the
// library makes for it: one uldn_openForContext, the name (for regions the
// preflight and the fill), one uldn_close and the UTF-8 form of the name.
#include <benchmark/benchmark.h>
#include <unicode/locdspnm.h>
#include <unicode/uldnames.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/LanguageNameOverrides.h"
#include "support/BenchSupport.h"
#include "tongwell/Locale.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

using Pair = std::pair<std::string, std::string>;  // what is named, the display language

// Languages that ICU names (none has an override row), each in a display language.
const std::vector<Pair>& languagePairs() {
  // Built on the first call and kept until exit, so each benchmark that names languages reads the
  // same pairs in the same order. The display language varies from entry to entry, so a run keeps
  // switching between them instead of staying with one.
  static const std::vector<Pair> pairs{
      {"fr", "en"},      {"de", "fr"}, {"ja", "en"},    {"zh-Hant", "de"}, {"es-419", "en"},
      {"ar", "fr"},      {"ru", "de"}, {"pt-BR", "es"}, {"ko", "ja"},      {"en-GB", "zh-Hans"},
      {"sv", "nb"},      {"hi", "en"}, {"fil", "en"},   {"vi", "fr"},      {"uk", "ru"},
      {"zh-Hans", "ja"}, {"fa", "ar"}, {"nl", "de"},    {"tr", "en"},      {"sw", "fr"}};
  return pairs;
}

// Languages with an override row, each in a display language that the row serves.
const std::vector<Pair>& overridePairs() {
  // The first half of each pair is also the key that overrideCandidates() looks up for the
  // baseline. A code without a row would leave that baseline matching against "zxx" alone, so a
  // new entry here needs a row of its own.
  static const std::vector<Pair> pairs{{"cmn-TW", "en"},   {"cmn", "zh-Hant"}, {"se", "en"},
                                       {"rej-Rjng", "hu"}, {"sjd", "de"},      {"cmn-CN", "fr"}};
  return pairs;
}

// Regions to name, each with its display language. "419" is a numeric area code among the
// two-letter ones, so both forms are measured, and "KR" in "ko" is a region named in its own
// language.
const std::vector<Pair>& regionPairs() {
  static const std::vector<Pair> pairs{{"US", "en"},     {"DE", "fr"},      {"JP", "en"}, {"CN", "de"},
                                       {"BR", "es-419"}, {"IN", "en"},      {"FR", "ja"}, {"GB", "fr"},
                                       {"419", "es"},    {"TW", "zh-Hant"}, {"MX", "en"}, {"EG", "ar"},
                                       {"KR", "ko"},     {"CH", "de"},      {"ZA", "en"}, {"RU", "uk"}};
  return pairs;
}

// Converts UTF-16 to UTF-8 in one pass by allocating for the worst case. One unit becomes at most
// three bytes, and a surrogate pair, which is two units, becomes four, so length * 3 is enough: 8
// units for "français" reserve 24 bytes, of which 9 are used. The length must not be negative.
std::string utf8(const UChar* units, int32_t length) {
  std::string text(static_cast<size_t>(length) * 3, '\0');
  int32_t written = 0;
  UErrorCode status = U_ZERO_ERROR;
  // An unpaired surrogate is replaced by U+FFFD instead of failing the conversion. The replacement
  // also takes three bytes, so it stays within the worst case above.
  u_strToUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &written, units, length, 0xFFFD, nullptr,
                     &status);
  // Cuts the unused tail. Without this the result would carry NUL characters after the name.
  text.resize(static_cast<size_t>(written));
  return text;
}

// One ICU language name, opened and closed as the library does it.
std::string icuLanguageName(const Pair& pair, UDisplayContext capitalization) {
  // Only the capitalization varies between callers. It has to match the context that the library
  // benchmark passes, or the two sides would ask for differently cased names.
  UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, capitalization, UDISPCTX_LENGTH_FULL};
  UErrorCode status = U_ZERO_ERROR;
  ULocaleDisplayNames* names = uldn_openForContext(pair.second.c_str(), contexts, 3, &status);
  UChar buffer[128];
  // A name longer than 128 units sets a buffer overflow error and returns the length it needed,
  // not the length written. If the open failed, status already holds the error and ICU returns at
  // once without using names.
  const int32_t length = uldn_localeDisplayName(names, pair.first.c_str(), buffer, 128, &status);
  uldn_close(names);
  // The status is tested before the conversion because after an overflow length is larger than
  // buffer, and utf8() would read past its end. A failure gives an empty string.
  return U_FAILURE(status) ? std::string() : utf8(buffer, length);
}

// One ICU region name: the preflight, the fill, then the close.
std::string icuRegionName(const Pair& pair, UDisplayContext capitalization) {
  UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, capitalization, UDISPCTX_LENGTH_FULL};
  UErrorCode status = U_ZERO_ERROR;
  ULocaleDisplayNames* names = uldn_openForContext(pair.second.c_str(), contexts, 3, &status);
  // With no buffer and zero capacity ICU writes nothing, returns the number of units the name
  // needs and reports an overflow.
  const int32_t needed = uldn_regionDisplayName(names, pair.first.c_str(), nullptr, 0, &status);
  // The overflow is the expected outcome of the preflight. It has to be cleared because ICU
  // functions return at once when they are handed a failed status, so the fill would do nothing.
  // Other errors are kept and end in the empty string below.
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  UChar buffer[150];
  const int32_t length = uldn_regionDisplayName(names, pair.first.c_str(), buffer, needed + 1, &status);
  uldn_close(names);
  return U_FAILURE(status) ? std::string() : utf8(buffer, length);
}

// The override candidates of a row, "zxx" first, as the matcher sees them.
std::vector<std::string> overrideCandidates(const std::string& language) {
  // A language without an override row yields a list of just this entry, never an empty one.
  std::vector<std::string> candidates{"zxx"};
  if (const auto row = data::findLanguageNameOverrides(language)) {
    for (const auto& entry : *row) candidates.emplace_back(entry.displayLanguage());
  }
  return candidates;
}

// Times the library's own lookup. The function below with the _Baseline suffix runs the same pairs
// through plain ICU with the matching list-or-menu capitalization, so the difference between the
// two is what the library adds or saves.
void BM_DisplayNameForLanguage(benchmark::State& state) {
  Cycle inputs(languagePairs());
  // Declared after the inputs, so that the allocations made in building them come before the
  // counting. The other benchmarks keep this order too.
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Pair& pair = inputs.next();
    // The result is otherwise unused. DoNotOptimize keeps the compiler from dropping the work that
    // produces it.
    benchmark::DoNotOptimize(
        TongwellExtensions::displayNameForLanguage(pair.first, pair.second, DisplayNameContextListOrMenu));
  }
  // Called after the loop, so it adds nothing to the measured time.
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_DisplayNameForLanguage);

// Opens and closes a names object in each iteration, through icuLanguageName(), so the cost of the
// open is part of the figure.
void BM_DisplayNameForLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(languagePairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(icuLanguageName(inputs.next(), UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU));
  }
}
BENCHMARK(BM_DisplayNameForLanguage_Baseline);

// The same names asked of a Locale receiver. The second half of each pair becomes that receiver,
// built before the loop so that constructing a Locale is not timed, and the mid-sentence context
// replaces the list-or-menu one.
void BM_LocalizedStringForLanguage(benchmark::State& state) {
  std::vector<std::pair<std::string, Locale>> inputs;
  for (const Pair& pair : languagePairs()) inputs.emplace_back(pair.first, Locale(pair.second));
  Cycle cycle(inputs);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto& [language, receiver] = cycle.next();
    benchmark::DoNotOptimize(TongwellExtensions::localizedStringForLanguage(
        receiver, language, DisplayNameContextMiddleOfSentence));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_LocalizedStringForLanguage);

// Differs from the display name baseline only in its capitalization context, which follows the
// mid-sentence context used above.
void BM_LocalizedStringForLanguage_Baseline(benchmark::State& state) {
  Cycle inputs(languagePairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(icuLanguageName(inputs.next(), UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE));
  }
}
BENCHMARK(BM_LocalizedStringForLanguage_Baseline);

// An empty display language stands for the host application's first localization.
void BM_DisplayNameForLanguageInUserLanguage(benchmark::State& state) {
  Cycle inputs(languagePairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    // Only the language half of the pair is used. The display language stored beside it is ignored
    // in favour of the empty string.
    benchmark::DoNotOptimize(
        TongwellExtensions::displayNameForLanguage(inputs.next().first, "", DisplayNameContextListOrMenu));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_DisplayNameForLanguageInUserLanguage);

// Finds the user's language once, before the loop, and puts it in place of each pair's display
// language. The timed part is then the plain ICU work for a known language, without the cost of
// finding it. front() requires at least one preferred language.
void BM_DisplayNameForLanguageInUserLanguage_Baseline(benchmark::State& state) {
  std::vector<Pair> inputs;
  const std::string user = Locale(preferredLanguages().front()).languageIdentifier();
  for (const Pair& pair : languagePairs()) inputs.emplace_back(pair.first, user);
  Cycle cycle(inputs);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(icuLanguageName(cycle.next(), UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU));
  }
}
BENCHMARK(BM_DisplayNameForLanguageInUserLanguage_Baseline);

// Names from the override tables, which the matcher picks for the reader.
void BM_DisplayNameForLanguageOverride(benchmark::State& state) {
  Cycle inputs(overridePairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Pair& pair = inputs.next();
    benchmark::DoNotOptimize(
        TongwellExtensions::displayNameForLanguage(pair.first, pair.second, DisplayNameContextListOrMenu));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_DisplayNameForLanguageOverride);

// One matcher over the row's display languages and one match for the reader.
void BM_DisplayNameForLanguageOverride_Baseline(benchmark::State& state) {
  std::vector<std::pair<std::vector<std::string>, std::string>> inputs;
  for (const Pair& pair : overridePairs()) inputs.emplace_back(overrideCandidates(pair.first), pair.second);
  Cycle cycle(inputs);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto& [candidates, reader] = cycle.next();
    // The matcher is a temporary that lives until the end of this statement, so its construction
    // and its destruction are both timed, and it is still alive while DoNotOptimize looks at the
    // result.
    benchmark::DoNotOptimize(bestMatch(buildMatcher(candidates), reader));
  }
}
BENCHMARK(BM_DisplayNameForLanguageOverride_Baseline);

void BM_DisplayNameForRegion(benchmark::State& state) {
  Cycle inputs(regionPairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Pair& pair = inputs.next();
    benchmark::DoNotOptimize(TongwellExtensions::displayNameForRegion(pair.first, pair.second,
                                                                      DisplayNameContextListOrMenu, false));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_DisplayNameForRegion);

// Each iteration makes two name calls on one names object, the preflight and the fill, between a
// single open and close.
void BM_DisplayNameForRegion_Baseline(benchmark::State& state) {
  Cycle inputs(regionPairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(icuRegionName(inputs.next(), UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU));
  }
}
BENCHMARK(BM_DisplayNameForRegion_Baseline);

// The region counterpart of the receiver benchmark: Locale receivers are prepared before the loop,
// and the loop asks for names in the mid-sentence context.
void BM_LocalizedStringForRegion(benchmark::State& state) {
  std::vector<std::pair<std::string, Locale>> inputs;
  for (const Pair& pair : regionPairs()) inputs.emplace_back(pair.first, Locale(pair.second));
  Cycle cycle(inputs);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto& [region, receiver] = cycle.next();
    benchmark::DoNotOptimize(TongwellExtensions::localizedStringForRegion(
        receiver, region, DisplayNameContextMiddleOfSentence, false));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_LocalizedStringForRegion);

void BM_LocalizedStringForRegion_Baseline(benchmark::State& state) {
  Cycle inputs(regionPairs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(icuRegionName(inputs.next(), UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE));
  }
}
BENCHMARK(BM_LocalizedStringForRegion_Baseline);

// ---- Names of many codes, beside ICU with its names object kept ----------
//
// Each in English and seven other display languages: 1,000 language codes
// (or every region code) cycled, so that each name is asked for again; and
// cold, where each code comes about once.

// ICU's ISO 639 codes, then (to 1,000) languages with a region: the codes a
// language picker names, each distinct.
const std::vector<std::string>& manyLanguageCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> result = isoLanguageCodes();
    // Only ever shortens the list, since the new size is the smaller of the two. Longer lists are
    // cut to 1,000 and shorter ones are filled up below.
    result.resize(std::min<size_t>(result.size(), 1000));
    // Taken before the list grows. Using result.size() in the loop instead would pick up codes
    // that already have a region and append a second one.
    const size_t languages = result.size();
    const char* regions[] = {"US", "GB", "FR", "DE", "IN", "BR", "CN", "MX"};
    for (size_t i = 0; result.size() < 1000; ++i) {
      // Goes through all languages with one region before moving to the next. With 200 languages,
      // i = 0 to 199 add "-US", 200 to 399 "-GB", 400 to 599 "-FR" and 600 to 799 "-DE", which
      // makes 1,000. Eight regions keep the codes distinct as long as there are at least 112
      // distinct languages, as 112 * 9 = 1,008. The list must not be empty, because its size is
      // the divisor.
      result.push_back(result[i % languages] + "-" + regions[(i / languages) % std::size(regions)]);
    }
    return result;
  }();
  return codes;
}

// Every language with every region: far more codes than any memo keeps, so
// that a run sees each code about once.
const std::vector<std::string>& coldLanguageCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> result;
    for (const std::string& region : isoRegionCodes()) {
      // The size is the product of the two lists: 250 regions and 600 languages would give 150,000
      // codes.
      for (const std::string& language : isoLanguageCodes()) result.push_back(language + "-" + region);
    }
    // The fixed seed gives the same order on each run with the same standard library, so results
    // can be compared. The shuffle breaks up the long runs of codes that share one region.
    std::mt19937 random(5);
    std::shuffle(result.begin(), result.end(), random);
    return result;
  }();
  return codes;
}

// One ICU names object for a display language, kept across calls.
class KeptNames {
 public:
  explicit KeptNames(const char* displayLanguage) {
    UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                                  UDISPCTX_LENGTH_FULL};
    UErrorCode status = U_ZERO_ERROR;
    // createInstance hands over ownership of the new object, which names_ then deletes. The
    // display language is read as a language tag, so "zh-Hant" keeps its script, and the count of
    // 3 has to agree with the contexts array.
    names_.reset(icu::LocaleDisplayNames::createInstance(icu::Locale::forLanguageTag(displayLanguage, status),
                                                         contexts, 3));
  }

  // Looks the name up in the kept object, so no open or close is part of a call. The result is
  // converted to UTF-8 here so that this side also pays for producing a std::string.
  std::string language(const std::string& code) const {
    icu::UnicodeString name;
    names_->localeDisplayName(code.c_str(), name);
    // toUTF8String appends to its argument, so the string has to start out empty.
    std::string text;
    return name.toUTF8String(text);
  }

  std::string region(const std::string& code) const {
    icu::UnicodeString name;
    names_->regionDisplayName(code.c_str(), name);
    std::string text;
    return name.toUTF8String(text);
  }

 private:
  // Set once in the constructor and not replaced. As a unique_ptr it also makes the class
  // impossible to copy.
  std::unique_ptr<icu::LocaleDisplayNames> names_;
};

// The warm target: a repeated name is a lookup.
constexpr double kWarmKeptLimit = 0.25;

// The loop shared by the warm and the cold benchmarks, which differ only in the codes they pass.
// It sets no target itself, because only the warm caller has one.
void languageNames(benchmark::State& state, const std::vector<std::string>& codes,
                   const char* displayLanguage) {
  Cycle inputs(codes);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::displayNameForLanguage(inputs.next(), displayLanguage,
                                                                        DisplayNameContextListOrMenu));
  }
}

// The names object is built before the loop, so creating it is left out of the figure and each
// iteration pays for a name alone.
void keptLanguageNames(benchmark::State& state, const std::vector<std::string>& codes,
                       const char* displayLanguage) {
  const KeptNames names(displayLanguage);
  Cycle inputs(codes);
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(names.language(inputs.next()));
}

void BM_LanguageNames(benchmark::State& state, const char* displayLanguage) {
  languageNames(state, manyLanguageCodes(), displayLanguage);
  setTarget(state, Target::kNone, kWarmKeptLimit);
}

void BM_LanguageNames_KeptBaseline(benchmark::State& state, const char* displayLanguage) {
  keptLanguageNames(state, manyLanguageCodes(), displayLanguage);
}

// Shown beside ICU with its names object kept, with no target: what a name
// costs the first time it is asked for.
void BM_LanguageNamesCold(benchmark::State& state, const char* displayLanguage) {
  languageNames(state, coldLanguageCodes(), displayLanguage);
}

void BM_LanguageNamesCold_KeptBaseline(benchmark::State& state, const char* displayLanguage) {
  keptLanguageNames(state, coldLanguageCodes(), displayLanguage);
}

// Region codes need no cold variant of the list: the whole set is cycled in its own order, the
// same one the kept baseline uses.
void BM_RegionNames(benchmark::State& state, const char* displayLanguage) {
  Cycle inputs(isoRegionCodes());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::displayNameForRegion(inputs.next(), displayLanguage,
                                                                      DisplayNameContextListOrMenu, false));
  }
  setTarget(state, Target::kNone, kWarmKeptLimit);
}

void BM_RegionNames_KeptBaseline(benchmark::State& state, const char* displayLanguage) {
  const KeptNames names(displayLanguage);
  Cycle inputs(isoRegionCodes());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(names.region(inputs.next()));
}

// Registers one function under eight display languages, with names such as
// BM_LanguageNames/zh_Hant. The function must take the state and a const char*. The last line has
// no semicolon because each use supplies it. A language added here reaches the library side and
// the baseline side together.
#define TONGWELL_NAMES_IN_EACH_LANGUAGE(benchmark)  \
  BENCHMARK_CAPTURE(benchmark, en, "en");           \
  BENCHMARK_CAPTURE(benchmark, de, "de");           \
  BENCHMARK_CAPTURE(benchmark, fr, "fr");           \
  BENCHMARK_CAPTURE(benchmark, es, "es");           \
  BENCHMARK_CAPTURE(benchmark, ja, "ja");           \
  BENCHMARK_CAPTURE(benchmark, zh_Hant, "zh-Hant"); \
  BENCHMARK_CAPTURE(benchmark, ar, "ar");           \
  BENCHMARK_CAPTURE(benchmark, ru, "ru")

TONGWELL_NAMES_IN_EACH_LANGUAGE(BM_LanguageNames);
TONGWELL_NAMES_IN_EACH_LANGUAGE(BM_LanguageNames_KeptBaseline);
// The large shuffled list is created on the first call to a cold benchmark, before its loop
// starts, so building it is not timed.
TONGWELL_NAMES_IN_EACH_LANGUAGE(BM_LanguageNamesCold);
TONGWELL_NAMES_IN_EACH_LANGUAGE(BM_LanguageNamesCold_KeptBaseline);
TONGWELL_NAMES_IN_EACH_LANGUAGE(BM_RegionNames);
TONGWELL_NAMES_IN_EACH_LANGUAGE(BM_RegionNames_KeptBaseline);

}  // namespace
}  // namespace tongwell::bench
