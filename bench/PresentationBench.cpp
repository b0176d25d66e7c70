// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Numbering systems, the day-period position, language abbreviations (with a
// list of 1,000 languages) and spoken languages. The numbering-system and
// day-period operations sit beside the ICU calls that they make; the
// abbreviations beside a binary search of the two tables they read.
#include <benchmark/benchmark.h>
#include <unicode/udatpg.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/unumsys.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/LanguageAbbreviations.h"
#include "data/LanguageExemplars.h"
#include "data/SpokenLanguages.h"
#include "support/BenchSupport.h"
#include "tongwell/Locale.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell::bench {
namespace {

// Library calls are timed here next to hand-written loops that work from ICU or the data tables
// directly. Inputs, where a benchmark has them, are prepared before AllocationsPerIteration is
// constructed and the timed loop starts; a library benchmark ends with setTarget, a baseline does
// not. The ten locales below feed both sides of the numbering-system and day-period pairs, so each
// pair sees the same mix, including one locale that already carries a numbers keyword. withNumbers
// and numbersKeyword write and read that keyword for the baselines, and abbreviatedLanguages picks
// languages for which the abbreviation baseline will find a row.
const std::vector<Locale>& numberingLocales() {
  static const std::vector<Locale> locales{
      Locale("ar_EG"), Locale("en_US"),      Locale("hi_IN"), Locale("fa_IR"),
      Locale("th_TH"), Locale("zh_Hant_TW"), Locale("bn_BD"), Locale("ar_EG@numbers=latn"),
      Locale("ja_JP"), Locale("mr_IN")};
  return locales;
}

// Edits a copy of the identifier in place, since ICU's setter works on a writable buffer. A value
// already there is replaced: `ar_EG@numbers=latn` with `arab` becomes `ar_EG@numbers=arab`.
std::string withNumbers(const Locale& locale, const char* keyword) {
  char name[ULOC_FULLNAME_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  std::strncpy(name, locale.identifier().c_str(), sizeof name - 1);
  // strncpy writes no terminator when the identifier fills the space it is given, so the last byte
  // is set by hand before ICU reads the name.
  name[sizeof name - 1] = '\0';
  uloc_setKeywordValue("numbers", keyword, name, sizeof name, &status);
  return name;
}

// The keyword the receiver writes, if any.
std::string numbersKeyword(const Locale& locale) {
  // An identifier without the keyword yields an empty string, which both callers take to mean that
  // no system was written.
  char value[ULOC_KEYWORDS_CAPACITY] = "";
  UErrorCode status = U_ZERO_ERROR;
  uloc_getKeywordValue(locale.identifier().c_str(), "numbers", value, sizeof value, &status);
  return value;
}

void BM_NumberingSystem(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::numberingSystem(inputs.next()));
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_NumberingSystem);

// The keyword, else the default system: one unumsys_open, its name, the close.
void BM_NumberingSystem_Baseline(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Locale& locale = inputs.next();
    std::string keyword = numbersKeyword(locale);
    // `default` names no actual system, so it is resolved through ICU just like a missing keyword.
    // For `ar_EG@numbers=latn` the answer is `latn` at once and no system is opened.
    if (keyword.empty() || keyword == "default") {
      UErrorCode status = U_ZERO_ERROR;
      UNumberingSystem* system = unumsys_open(withNumbers(locale, "default").c_str(), &status);
      // The name belongs to the open system, so it is copied into the string before the close.
      keyword = unumsys_getName(system);
      unumsys_close(system);
    }
    benchmark::DoNotOptimize(keyword);
  }
}
BENCHMARK(BM_NumberingSystem_Baseline);

void BM_AvailableNumberingSystems(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(TongwellExtensions::availableNumberingSystems(inputs.next()));
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_AvailableNumberingSystems);

// One unumsys_open for each probe keyword, with the three questions asked of it.
void BM_AvailableNumberingSystems_Baseline(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const Locale& locale = inputs.next();
    std::vector<std::string> systems;
    // A written system goes first. With `ar_EG@numbers=latn`, and ICU answering `arab` to the
    // probes, the list becomes `latn`, `arab`, and the closing step adds nothing.
    if (std::string keyword = numbersKeyword(locale); !keyword.empty()) systems.push_back(keyword);
    const std::string language = locale.languageCode().value_or("");
    // For these languages only the first probe is made, so `default` has to stay at the head of
    // the probe list.
    const bool defaultOnly = language == "th" || language == "zh" || language == "yue";
    for (const char* probe : {"default", "native", "traditional", "finance"}) {
      UErrorCode status = U_ZERO_ERROR;
      UNumberingSystem* system = unumsys_open(withNumbers(locale, probe).c_str(), &status);
      // Only positional base-ten systems are kept. Algorithmic ones, such as Roman numerals, have
      // no set of ten digits to substitute.
      if (!unumsys_isAlgorithmic(system) && unumsys_getRadix(system) == 10) {
        const char* name = unumsys_getName(system);
        // Several probes can resolve to the same system, so a name is added only once, in the
        // order first met.
        if (std::find(systems.begin(), systems.end(), name) == systems.end()) systems.emplace_back(name);
      }
      // The close comes before the break so that leaving after one probe still releases the
      // system.
      unumsys_close(system);
      if (defaultOnly) break;
    }
    // `latn` is in every result, at the end unless an earlier step has already put it in.
    if (std::find(systems.begin(), systems.end(), "latn") == systems.end()) systems.emplace_back("latn");
    benchmark::DoNotOptimize(systems);
  }
}
BENCHMARK(BM_AvailableNumberingSystems_Baseline);

void BM_LocalizedStringForNumberingSystem(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::localizedStringForNumberingSystem(inputs.next(), "arab", false));
  }
  setTarget(state, Target::kIcuCalls);
}
BENCHMARK(BM_LocalizedStringForNumberingSystem);

// One decimal formatter for the locale with the system, without grouping,
// one number formatted and the text in UTF-8.
void BM_LocalizedStringForNumberingSystem_Baseline(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    // The temporary string from withNumbers lives until the end of this statement, which covers
    // the whole unum_open call. Any numbers keyword in the locale gives way to `arab`.
    UNumberFormat* format =
        unum_open(UNUM_DECIMAL, nullptr, 0, withNumbers(inputs.next(), "arab").c_str(), nullptr, &status);
    // Without separators the text is exactly ten digits. In `arab` that is 10 UTF-16 units and 20
    // bytes of UTF-8, as each digit takes two bytes.
    unum_setAttribute(format, UNUM_GROUPING_USED, 0);
    UChar buffer[64];
    const int32_t length = unum_formatInt64(format, 1234567890, buffer, 64, nullptr, &status);
    unum_close(format);
    // A UTF-16 unit needs at most three bytes in UTF-8, so even 64 full units, 192 bytes, would
    // fit.
    char text[256];
    int32_t written = 0;
    u_strToUTF8(text, sizeof text, &written, buffer, length, &status);
    benchmark::DoNotOptimize(std::string(text, static_cast<size_t>(written)));
  }
}
BENCHMARK(BM_LocalizedStringForNumberingSystem_Baseline);

void BM_PositionOfDayPeriodInFormattedTime(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TongwellExtensions::positionOfDayPeriodInFormattedTime(inputs.next()));
  }
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_PositionOfDayPeriodInFormattedTime);

// One pattern generator, the best pattern for "j", the close.
void BM_PositionOfDayPeriodInFormattedTime_Baseline(benchmark::State& state) {
  Cycle inputs(numberingLocales());
  // `j` asks ICU for the hour format that the locale prefers, which decides whether a day period
  // appears. The array has no terminator, hence the explicit length of 1 in the call.
  const UChar skeleton[] = {u'j'};
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    UDateTimePatternGenerator* generator = udatpg_open(inputs.next().identifier().c_str(), &status);
    UChar pattern[64];
    const int32_t length = udatpg_getBestPattern(generator, skeleton, 1, pattern, 64, &status);
    udatpg_close(generator);
    // The pattern lies in the local buffer, so it can be viewed after the generator is closed. A
    // negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    benchmark::DoNotOptimize(std::u16string_view(pattern, static_cast<size_t>(std::max(length, 0))));
  }
}
BENCHMARK(BM_PositionOfDayPeriodInFormattedTime_Baseline);

// Languages that are keys of both the supported-language and the abbreviation
// table, as a keyboard switcher lists them.
std::vector<std::string> abbreviatedLanguages(size_t count) {
  std::vector<std::string> keys;
  for (const auto& row : data::languageAbbreviations()) {
    // Keeping only keys found in both tables is what lets abbreviationsBaseline dereference its
    // lookup without a test.
    if (data::findLanguageExemplar(row.language())) keys.emplace_back(row.language());
  }
  std::vector<std::string> languages;
  // Stepping by 7 spreads the picks over the table: with 10 keys the order is 0, 7, 4, 1, 8. Once
  // the steps wrap round, languages repeat, so a long list may hold duplicates. At least one key
  // is needed, as the remainder is taken by their number.
  for (size_t i = 0; i < count; ++i) languages.push_back(keys[(i * 7) % keys.size()]);
  return languages;
}

std::optional<std::string_view> searchExemplars(std::string_view key) {
  return data::findLanguageExemplar(key);
}

std::optional<std::string_view> searchAbbreviations(std::string_view key) {
  return data::findLanguageAbbreviation(key);
}

void BM_AbbreviationsForLanguages(benchmark::State& state) {
  const std::vector<std::string> languages = abbreviatedLanguages(8);
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(TongwellExtensions::abbreviationsForLanguages(languages, true));
  setTarget(state, Target::kTable);
}
BENCHMARK(BM_AbbreviationsForLanguages);

// For each language the key check of normalization and the abbreviation row,
// copied into the result.
void abbreviationsBaseline(benchmark::State& state, const std::vector<std::string>& languages) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    std::vector<std::string> result;
    result.reserve(languages.size());
    for (const std::string& language : languages) {
      // The row itself is not used. DoNotOptimize keeps the compiler from dropping the lookup, so
      // its cost stays in the measurement.
      benchmark::DoNotOptimize(searchExemplars(language));
      result.emplace_back(*searchAbbreviations(language));
    }
    benchmark::DoNotOptimize(result);
  }
}

void BM_AbbreviationsForLanguages_Baseline(benchmark::State& state) {
  // The temporary list is complete before the helper starts and lives until it returns, so
  // building it stays outside the timed loop.
  abbreviationsBaseline(state, abbreviatedLanguages(8));
}
BENCHMARK(BM_AbbreviationsForLanguages_Baseline);

void BM_AbbreviationsForLanguagesScaling(benchmark::State& state) {
  const std::vector<std::string> languages = abbreviatedLanguages(static_cast<size_t>(state.range(0)));
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(TongwellExtensions::abbreviationsForLanguages(languages, true));
  setTarget(state, Target::kTable);
  // Counts languages rather than calls: 500 iterations over 1,000 languages give 500,000 items. It
  // follows the loop, when the iteration count is final.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AbbreviationsForLanguagesScaling)->Arg(1000);

void BM_AbbreviationsForLanguagesScaling_Baseline(benchmark::State& state) {
  abbreviationsBaseline(state, abbreviatedLanguages(static_cast<size_t>(state.range(0))));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AbbreviationsForLanguagesScaling_Baseline)->Arg(1000);

const std::vector<std::string>& spokenInputs() {
  static const std::vector<std::string> languages{"zh-Hant-HK", "zh-Hant-TW", "zh",
                                                  "pt-PT",      "en-US",      "fr-CA"};
  return languages;
}

void BM_SpokenLanguagesForLanguage(benchmark::State& state) {
  Cycle inputs(spokenInputs());
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(TongwellExtensions::spokenLanguagesForLanguage(inputs.next()));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_SpokenLanguagesForLanguage);

// One matcher over the table's keys and one match for the language.
void BM_SpokenLanguagesForLanguage_Baseline(benchmark::State& state) {
  // `zxx`, the code for no linguistic content, is placed ahead of the table's keys, so the first
  // entry is the same whatever order the table has.
  std::vector<std::string> keys{"zxx"};
  for (const auto& row : data::spokenLanguages()) keys.emplace_back(row.language());
  Cycle inputs(spokenInputs());
  AllocationsPerIteration allocations(state);
  // The keys are gathered once, but the matcher is built anew in each iteration, so its
  // construction is part of the measured cost.
  for (auto _ : state) benchmark::DoNotOptimize(bestMatch(buildMatcher(keys), inputs.next()));
}
BENCHMARK(BM_SpokenLanguagesForLanguage_Baseline);

void BM_SpokenLanguagesForLanguages(benchmark::State& state) {
  const StringList languages{"zh-Hant-TW", "en-US", "fr-CH"};
  AllocationsPerIteration allocations(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(TongwellExtensions::spokenLanguagesForLanguages(languages, true));
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_SpokenLanguagesForLanguages);

void BM_AvailableSpokenLanguages(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  // The call returns a reference, and passing its address measures the access without copying the
  // list.
  for (auto _ : state) benchmark::DoNotOptimize(&TongwellExtensions::availableSpokenLanguages());
  setTarget(state, Target::kNone);
}
BENCHMARK(BM_AvailableSpokenLanguages);

}  // namespace
}  // namespace tongwell::bench
