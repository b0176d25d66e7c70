// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// What the process-wide kept state saves. Each table, converter and cache that
// the library builds once is read here as the library reads it
// (BM_Caches_<State>), beside the ICU work a caller without it would do on
// every call (BM_Caches_<State>_Baseline); for the tables built once from
// ICU's lists, BM_Caches_<State>_Build is that one-time build.
//
// The kept state that the library's internal headers reach is called in
// place; the rest lives in anonymous namespaces and is rebuilt here as the
// library builds it, in the same containers, so that its reads and its heap
// are the library's.
//
// The heap each structure holds is measured once when the program starts,
// before any benchmark has built anything: the bytes of the C heap's blocks
// (C++'s and ICU's alike) that the first call takes and does not give back,
// once ICU has loaded the data that the call reads. Each kept form reports it
// as the counter "held_bytes".
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unicode/idna.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/MinimizedLanguages.h"
#include "data/RelatedLanguages.h"
#include "languages/SystemLanguages.h"
#include "platform/Facilities.h"
#include "platform/FindOrBuildCache.h"
#include "platform/IcuHandles.h"
#include "platform/IcuIdentifier.h"
#include "platform/Services.h"
#include "platform/SupplementalData.h"
#include "regions/RegionCatalogue.h"
#include "regions/SpokenLanguages.h"
#include "support/BenchSupport.h"
#include "tongwell/TongwellExtensions.h"

// Sanitizers bring allocators of their own, which the replacements of the C
// heap below would bypass: under them the heap is not counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TONGWELL_BENCH_COUNTS_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TONGWELL_BENCH_COUNTS_HEAP 0
#endif
#endif
#ifndef TONGWELL_BENCH_COUNTS_HEAP
#define TONGWELL_BENCH_COUNTS_HEAP 1
#endif

#if TONGWELL_BENCH_COUNTS_HEAP
// glibc's own allocator, to which the replacements below hand every call.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace tongwell::bench {
namespace {

// The C heap's blocks counted while a first call runs (see malloc below).
std::atomic<bool> countingHeap{false};
std::atomic<int64_t> heapBalance{0};

void countBlock(void* block, int64_t sign) {
  if (block != nullptr && countingHeap.load(std::memory_order_relaxed))
    heapBalance.fetch_add(sign * static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

}  // namespace
}  // namespace tongwell::bench

// The C heap's entry points, replaced so that the blocks a first call takes
// and gives back can be counted whoever allocates them; outside the counting
// they only forward. A failed realloc keeps its block.
extern "C" void* malloc(size_t size) noexcept {
  void* block = __libc_malloc(size);
  tongwell::bench::countBlock(block, 1);
  return block;
}

extern "C" void* calloc(size_t count, size_t size) noexcept {
  void* block = __libc_calloc(count, size);
  tongwell::bench::countBlock(block, 1);
  return block;
}

extern "C" void* realloc(void* block, size_t size) noexcept {
  tongwell::bench::countBlock(block, -1);
  void* moved = __libc_realloc(block, size);
  tongwell::bench::countBlock(moved != nullptr || size == 0 ? moved : block, 1);
  return moved;
}

extern "C" void free(void* block) noexcept {
  tongwell::bench::countBlock(block, -1);
  __libc_free(block);
}
#endif  // TONGWELL_BENCH_COUNTS_HEAP

namespace tongwell::bench {
namespace {

using platform::BundlePtr;
using platform::Share;

// ---- Heap held ---------------------------------------------------------------

// What each kept structure holds after its first call, by name.
std::map<std::string, double, std::less<>>& heldBytes() {
  static std::map<std::string, double, std::less<>> held;
  return held;
}

// Runs `warmUp`, which loads the ICU data the first call reads, then records
// what the first call leaves held.
void measureHeld(const std::string& name, const std::function<void()>& warmUp,
                 const std::function<void()>& firstCall) {
#if TONGWELL_BENCH_COUNTS_HEAP
  warmUp();
  heapBalance = 0;
  countingHeap = true;
  firstCall();
  countingHeap = false;
  heldBytes()[name] = static_cast<double>(heapBalance.load());
#else
  static_cast<void>(name), static_cast<void>(warmUp), static_cast<void>(firstCall);
#endif
}

// Stops the benchmark unless the per-call form answers as the kept state
// does for every input.
template <typename Input, typename Kept, typename PerCall>
void requireSameAnswers(benchmark::State& state, const std::vector<Input>& inputs, Kept kept,
                        PerCall perCall) {
  for (const Input& input : inputs) {
    if (!(kept(input) == perCall(input))) {
      state.SkipWithError("the per-call form answers otherwise");
      return;
    }
  }
}

void reportHeld(benchmark::State& state, std::string_view name) {
  const auto found = heldBytes().find(name);
  if (found != heldBytes().end()) state.counters["held_bytes"] = found->second;
}

// ---- 1. The locales kept parsed ------------------------------------------------

const std::vector<std::string>& typicalIdentifiers() {
  static const std::vector<std::string> identifiers{"fr-FR", "zh-Hant-TW", "en"};
  return identifiers;
}

// The library's parse of an identifier that it does not keep: the ICU form of
// the tag, its normalized name, the locale.
icu::Locale parsedLocale(const std::string& tag) {
  char name[ULOC_FULLNAME_CAPACITY];
  char normalized[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), name, ULOC_FULLNAME_CAPACITY, &parsed, &status);
  uloc_getName(name, normalized, ULOC_FULLNAME_CAPACITY, &status);
  return icu::Locale(normalized);
}

std::string hyphenated(std::string name) {
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

// The table the library builds: ICU's available locales, their likely-subtag
// expansions and the language and script of those, parsed and sorted.
std::vector<std::pair<std::string, icu::Locale>> buildKnownLocales() {
  std::vector<std::string> tags{"zxx"};
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    const char* name = uloc_getAvailable(i);
    char expansion[ULOC_FULLNAME_CAPACITY];
    char language[ULOC_LANG_CAPACITY];
    char script[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(name, expansion, ULOC_FULLNAME_CAPACITY, &status);
    uloc_getLanguage(expansion, language, ULOC_LANG_CAPACITY, &status);
    uloc_getScript(expansion, script, ULOC_SCRIPT_CAPACITY, &status);
    tags.push_back(hyphenated(name));
    if (U_FAILURE(status)) continue;
    tags.push_back(hyphenated(expansion));
    if (*script != '\0') tags.push_back(std::string(language) + '-' + script);
  }
  std::sort(tags.begin(), tags.end());
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  std::vector<std::pair<std::string, icu::Locale>> known;
  known.reserve(tags.size());
  for (std::string& tag : tags) {
    icu::Locale locale = parsedLocale(tag);
    if (!locale.isBogus()) known.emplace_back(std::move(tag), std::move(locale));
  }
  return known;
}

void BM_Caches_KnownLocale(benchmark::State& state) {
  for (const std::string& identifier : typicalIdentifiers()) {
    if (platform::knownLocale(identifier) == nullptr) state.SkipWithError("not kept");
  }
  Cycle identifiers(typicalIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platform::knownLocale(identifiers.next()));
  reportHeld(state, "KnownLocale");
}
BENCHMARK(BM_Caches_KnownLocale);

void BM_Caches_KnownLocale_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, typicalIdentifiers(), [](const std::string& id) { return *platform::knownLocale(id); },
      parsedLocale);
  Cycle identifiers(typicalIdentifiers());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(parsedLocale(identifiers.next()));
}
BENCHMARK(BM_Caches_KnownLocale_Baseline);

void BM_Caches_KnownLocale_Build(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildKnownLocales());
}
BENCHMARK(BM_Caches_KnownLocale_Build)->Unit(benchmark::kMillisecond);

// ---- 2. CLDR supplemental data --------------------------------------------------

BundlePtr supplementalTable(const char* table) {
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr root(ures_openDirect(nullptr, "supplementalData", &status));
  BundlePtr result(ures_getByKey(root.get(), table, nullptr, &status));
  return U_SUCCESS(status) ? std::move(result) : nullptr;
}

BundlePtr child(UResourceBundle* parent, int32_t index) {
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr result(ures_getByIndex(parent, index, nullptr, &status));
  return U_SUCCESS(status) ? std::move(result) : nullptr;
}

// The strings of a resource that is one string or an array of them.
std::vector<std::string> stringsOf(UResourceBundle* resource) {
  std::vector<std::string> result;
  const bool single = ures_getType(resource) == URES_STRING;
  const int32_t count = single ? 1 : ures_getType(resource) == URES_ARRAY ? ures_getSize(resource) : 0;
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const UChar* text = single ? ures_getString(resource, &length, &status)
                               : ures_getStringByIndex(resource, i, &length, &status);
    if (U_FAILURE(status)) continue;
    std::string utf8;
    icu::UnicodeString(false, text, length).toUTF8String(utf8);
    result.push_back(std::move(utf8));
  }
  return result;
}

// The CLDR parent of an ICU identifier, read from parentLocales: one list of
// children per parent, searched for the identifier.
std::optional<std::string> parentFromIcu(const std::string& identifier) {
  const BundlePtr parents = supplementalTable("parentLocales");
  if (!parents) return std::nullopt;
  const icu::UnicodeString wanted = icu::UnicodeString::fromUTF8(identifier);
  for (int32_t i = 0, size = ures_getSize(parents.get()); i < size; ++i) {
    const BundlePtr parent = child(parents.get(), i);
    if (!parent) continue;
    const bool single = ures_getType(parent.get()) == URES_STRING;
    for (int32_t j = 0, count = single ? 1 : ures_getSize(parent.get()); j < count; ++j) {
      UErrorCode status = U_ZERO_ERROR;
      int32_t length = 0;
      const UChar* text = single ? ures_getString(parent.get(), &length, &status)
                                 : ures_getStringByIndex(parent.get(), j, &length, &status);
      if (U_SUCCESS(status) && icu::UnicodeString(false, text, length) == wanted)
        return std::string(ures_getKey(parent.get()));
    }
  }
  return std::nullopt;
}

// CLDR's "F" integers: the mantissa M.MMMMM of EEMMMMMM times ten to EE - 50.
double cldrDecimal(int32_t encoded) {
  if (encoded <= 0) return 0.0;
  return encoded % 1000000 / 100000.0 * std::pow(10.0, encoded / 1000000 - 50);
}

// The populationShareF of one language entry of a region; absent without one.
std::optional<double> populationShare(UResourceBundle* language) {
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr share(ures_getByKey(language, "populationShareF", nullptr, &status));
  if (U_FAILURE(status) || ures_getType(share.get()) != URES_INT) return std::nullopt;
  return cldrDecimal(ures_getInt(share.get(), &status));
}

void sortByShare(std::vector<Share>& shares) {
  std::sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
}

// The languages of a region from territoryInfo, largest share first.
std::vector<Share> languageSharesFromIcu(const char* region) {
  std::vector<Share> shares;
  const BundlePtr info = supplementalTable("territoryInfo");
  UErrorCode status = U_ZERO_ERROR;
  const BundlePtr entry(ures_getByKey(info.get(), region, nullptr, &status));
  if (U_FAILURE(status)) return shares;
  for (int32_t i = 0, size = ures_getSize(entry.get()); i < size; ++i) {
    const BundlePtr language = child(entry.get(), i);
    if (!language || ures_getType(language.get()) != URES_TABLE) continue;
    if (const std::optional<double> share = populationShare(language.get()))
      shares.emplace_back(ures_getKey(language.get()), *share);
  }
  sortByShare(shares);
  return shares;
}

// The regions of a language from territoryInfo: a keyed look in every
// region's table.
std::vector<Share> regionSharesFromIcu(const char* language) {
  std::vector<Share> shares;
  const BundlePtr info = supplementalTable("territoryInfo");
  for (int32_t i = 0, size = info ? ures_getSize(info.get()) : 0; i < size; ++i) {
    const BundlePtr region = child(info.get(), i);
    if (!region || ures_getType(region.get()) != URES_TABLE) continue;
    UErrorCode status = U_ZERO_ERROR;
    const BundlePtr entry(ures_getByKey(region.get(), language, nullptr, &status));
    if (U_FAILURE(status)) continue;
    if (const std::optional<double> share = populationShare(entry.get()))
      shares.emplace_back(ures_getKey(region.get()), *share);
  }
  sortByShare(shares);
  return shares;
}

// The primary scripts of a language from languageData.
std::vector<std::string> primaryScriptsFromIcu(const char* language) {
  const BundlePtr languages = supplementalTable("languageData");
  UErrorCode status = U_ZERO_ERROR;
  const BundlePtr entry(ures_getByKey(languages.get(), language, nullptr, &status));
  const BundlePtr primary(ures_getByKey(entry.get(), "primary", nullptr, &status));
  const BundlePtr scripts(ures_getByKey(primary.get(), "scripts", nullptr, &status));
  if (U_FAILURE(status)) return {};
  return stringsOf(scripts.get());
}

const std::vector<std::string>& parentQueries() {
  static const std::vector<std::string> identifiers{"en_AU", "pt_AO", "es_MX", "fr_CA"};
  return identifiers;
}

void BM_Caches_ParentLocale(benchmark::State& state) {
  Cycle identifiers(parentQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platform::cldrParentLocale(identifiers.next()));
  reportHeld(state, "ParentLocale");
}
BENCHMARK(BM_Caches_ParentLocale);

void BM_Caches_ParentLocale_Baseline(benchmark::State& state) {
  requireSameAnswers(state, parentQueries(), platform::cldrParentLocale, parentFromIcu);
  Cycle identifiers(parentQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(parentFromIcu(identifiers.next()));
}
BENCHMARK(BM_Caches_ParentLocale_Baseline);

const std::vector<std::string>& shareRegions() {
  static const std::vector<std::string> regions{"DE", "IN", "CH"};
  return regions;
}

const std::vector<std::string>& shareLanguages() {
  static const std::vector<std::string> languages{"de", "fr", "zh_Hant"};
  return languages;
}

// The territory table serves both directions; its heap is reported once, here.
void BM_Caches_LanguageSharesOfRegion(benchmark::State& state) {
  Cycle regions(shareRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platform::languageSharesOfRegion(regions.next()));
  reportHeld(state, "Territories");
}
BENCHMARK(BM_Caches_LanguageSharesOfRegion);

void BM_Caches_LanguageSharesOfRegion_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, shareRegions(), [](const std::string& r) { return *platform::languageSharesOfRegion(r); },
      [](const std::string& r) { return languageSharesFromIcu(r.c_str()); });
  Cycle regions(shareRegions());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(languageSharesFromIcu(regions.next().c_str()));
}
BENCHMARK(BM_Caches_LanguageSharesOfRegion_Baseline);

void BM_Caches_RegionSharesOfLanguage(benchmark::State& state) {
  Cycle languages(shareLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(platform::regionSharesOfLanguage(languages.next()));
}
BENCHMARK(BM_Caches_RegionSharesOfLanguage);

void BM_Caches_RegionSharesOfLanguage_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, shareLanguages(), [](const std::string& l) { return *platform::regionSharesOfLanguage(l); },
      [](const std::string& l) { return regionSharesFromIcu(l.c_str()); });
  Cycle languages(shareLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(regionSharesFromIcu(languages.next().c_str()));
}
BENCHMARK(BM_Caches_RegionSharesOfLanguage_Baseline);

const std::vector<std::string>& scriptLanguages() {
  static const std::vector<std::string> languages{"en", "sr", "zh", "ja"};
  return languages;
}

void BM_Caches_PrimaryScripts(benchmark::State& state) {
  Cycle languages(scriptLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(&platform::primaryScripts(languages.next()));
  reportHeld(state, "PrimaryScripts");
}
BENCHMARK(BM_Caches_PrimaryScripts);

void BM_Caches_PrimaryScripts_Baseline(benchmark::State& state) {
  requireSameAnswers(state, scriptLanguages(), platform::primaryScripts,
                     [](const std::string& l) { return primaryScriptsFromIcu(l.c_str()); });
  Cycle languages(scriptLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(primaryScriptsFromIcu(languages.next().c_str()));
}
BENCHMARK(BM_Caches_PrimaryScripts_Baseline);

// ---- 3. The script tables of canonicalization --------------------------------

std::string likelyScriptFromIcu(const char* language) {
  char expansion[ULOC_FULLNAME_CAPACITY];
  char script[ULOC_SCRIPT_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_addLikelySubtags(language, expansion, ULOC_FULLNAME_CAPACITY, &status);
  uloc_getScript(expansion, script, ULOC_SCRIPT_CAPACITY, &status);
  return U_SUCCESS(status) ? script : "";
}

// The likely script of each language ICU offers a locale of, sorted by language.
using LikelyScripts = std::vector<std::pair<std::string, std::string>>;

LikelyScripts buildLikelyScripts() {
  LikelyScripts result;
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    char language[ULOC_LANG_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(uloc_getAvailable(i), language, ULOC_LANG_CAPACITY, &status);
    if (U_SUCCESS(status)) result.emplace_back(language, likelyScriptFromIcu(language));
  }
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

const LikelyScripts& keptLikelyScripts() {
  static const LikelyScripts scripts = buildLikelyScripts();
  return scripts;
}

std::string keptLikelyScript(const std::string& language) {
  const LikelyScripts& known = keptLikelyScripts();
  const auto found =
      std::lower_bound(known.begin(), known.end(), language,
                       [](const auto& entry, const std::string& key) { return entry.first < key; });
  return found != known.end() && found->first == language ? found->second
                                                          : likelyScriptFromIcu(language.c_str());
}

// For each language, the scripts of ICU's available locales of it.
using AvailableScripts = std::map<std::string, std::set<std::string>, std::less<>>;

AvailableScripts buildAvailableScripts() {
  AvailableScripts result;
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    const icu::Locale locale(uloc_getAvailable(i));
    if (*locale.getScript() != '\0') result[locale.getLanguage()].insert(locale.getScript());
  }
  return result;
}

const AvailableScripts& keptAvailableScripts() {
  static const AvailableScripts scripts = buildAvailableScripts();
  return scripts;
}

// Whether ICU offers `language` in no script but `script`, as canonicalization asks.
bool onlyScriptFromTable(const std::string& language, const std::string& script) {
  const AvailableScripts& available = keptAvailableScripts();
  const auto found = available.find(language);
  return found == available.end() || std::all_of(found->second.begin(), found->second.end(),
                                                 [&](const std::string& other) { return other == script; });
}

// The same answer from ICU's list, stopping at the first other script. ICU
// names its available locales canonically, so the language is their prefix.
bool onlyScriptFromIcu(const std::string& language, const std::string& script) {
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    const std::string_view name = uloc_getAvailable(i);
    if (!name.starts_with(language) || (name.size() > language.size() && name[language.size()] != '_'))
      continue;
    char writtenScript[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getScript(name.data(), writtenScript, ULOC_SCRIPT_CAPACITY, &status);
    if (U_SUCCESS(status) && *writtenScript != '\0' && script != writtenScript) return false;
  }
  return true;
}

void BM_Caches_LikelyScript(benchmark::State& state) {
  Cycle languages(scriptLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(keptLikelyScript(languages.next()));
  reportHeld(state, "LikelyScripts");
}
BENCHMARK(BM_Caches_LikelyScript);

void BM_Caches_LikelyScript_Baseline(benchmark::State& state) {
  requireSameAnswers(state, scriptLanguages(), keptLikelyScript,
                     [](const std::string& l) { return likelyScriptFromIcu(l.c_str()); });
  Cycle languages(scriptLanguages());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(likelyScriptFromIcu(languages.next().c_str()));
}
BENCHMARK(BM_Caches_LikelyScript_Baseline);

void BM_Caches_LikelyScript_Build(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildLikelyScripts());
}
BENCHMARK(BM_Caches_LikelyScript_Build)->Unit(benchmark::kMillisecond);

// A language with its likely script, as canonicalization asks of each script it meets.
const std::vector<std::pair<std::string, std::string>>& writtenScripts() {
  static const std::vector<std::pair<std::string, std::string>> pairs{
      {"en", "Latn"}, {"sr", "Cyrl"}, {"zh", "Hans"}, {"ja", "Jpan"}};
  return pairs;
}

void BM_Caches_AvailableScripts(benchmark::State& state) {
  Cycle pairs(writtenScripts());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto& [language, script] = pairs.next();
    benchmark::DoNotOptimize(onlyScriptFromTable(language, script));
  }
  reportHeld(state, "AvailableScripts");
}
BENCHMARK(BM_Caches_AvailableScripts);

void BM_Caches_AvailableScripts_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, writtenScripts(), [](const auto& pair) { return onlyScriptFromTable(pair.first, pair.second); },
      [](const auto& pair) { return onlyScriptFromIcu(pair.first, pair.second); });
  Cycle pairs(writtenScripts());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const auto& [language, script] = pairs.next();
    benchmark::DoNotOptimize(onlyScriptFromIcu(language, script));
  }
}
BENCHMARK(BM_Caches_AvailableScripts_Baseline);

void BM_Caches_AvailableScripts_Build(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildAvailableScripts());
}
BENCHMARK(BM_Caches_AvailableScripts_Build)->Unit(benchmark::kMillisecond);

// ---- 4. The UTS #46 converter ------------------------------------------------

std::unique_ptr<icu::IDNA> newConverter() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::IDNA> converter(icu::IDNA::createUTS46Instance(UIDNA_DEFAULT, status));
  return U_SUCCESS(status) ? std::move(converter) : nullptr;
}

// Kept as the library keeps it: built at the first use, shared for the process.
const icu::IDNA& keptConverter() {
  static const std::unique_ptr<icu::IDNA> converter = newConverter();
  return *converter;
}

// Internationalized country-code labels, as the domain table stores them.
const std::vector<icu::UnicodeString>& internationalLabels() {
  static const std::vector<icu::UnicodeString> labels{
      icu::UnicodeString::fromUTF8("中国"), icu::UnicodeString::fromUTF8("рф"),
      icu::UnicodeString::fromUTF8("한국"), icu::UnicodeString::fromUTF8("السعودية")};
  return labels;
}

std::string asciiLabel(const icu::IDNA& converter, const icu::UnicodeString& label) {
  UErrorCode status = U_ZERO_ERROR;
  icu::IDNAInfo info;
  icu::UnicodeString ascii;
  converter.labelToASCII(label, ascii, info, status);
  std::string result;
  if (U_SUCCESS(status) && !info.hasErrors()) ascii.toUTF8String(result);
  return result;
}

void BM_Caches_LabelConverter(benchmark::State& state) {
  Cycle labels(internationalLabels());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(asciiLabel(keptConverter(), labels.next()));
  reportHeld(state, "LabelConverter");
}
BENCHMARK(BM_Caches_LabelConverter);

void BM_Caches_LabelConverter_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, internationalLabels(),
      [](const icu::UnicodeString& l) { return asciiLabel(keptConverter(), l); },
      [](const icu::UnicodeString& l) { return asciiLabel(*newConverter(), l); });
  Cycle labels(internationalLabels());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    const std::unique_ptr<icu::IDNA> converter = newConverter();
    if (converter) benchmark::DoNotOptimize(asciiLabel(*converter, labels.next()));
  }
}
BENCHMARK(BM_Caches_LabelConverter_Baseline);

// ---- 5. The chosen localization of each bundle -----------------------------------

// The localization of the bundle that best serves the global language list,
// chosen anew: the preference read, the bundle's list, the match.
std::optional<std::string> chooseLocalization(const Bundle& bundle) {
  const platform::Services& platform = platform::services();
  const std::vector<std::string> chosen = platform.preferredLocalizations(
      platform.bundleLocalizations(bundle), internal::globalPreferredLanguages());
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

// The library's cache of chosen localizations: 64 entries by resource
// directory.
using ChosenLocalizations =
    platform::FindOrBuildCache<std::string, std::string, platform::StringHash, platform::StringEqual>;

ChosenLocalizations& keptLocalizations() {
  static ChosenLocalizations* const cache = new ChosenLocalizations(64);
  return *cache;
}

const Bundle& benchBundle() {
  static const Bundle bundle(TONGWELL_BENCH_BUNDLE_DIR);
  return bundle;
}

void keepLocalizationOf(const Bundle& bundle) {
  keptLocalizations().findOrBuild(bundle.path(), [&] {
    std::optional<std::string> chosen = chooseLocalization(bundle);
    return chosen ? std::make_shared<const std::string>(std::move(*chosen)) : nullptr;
  });
}

void BM_Caches_ChosenLocalization(benchmark::State& state) {
  ChosenLocalizations& cache = keptLocalizations();
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(cache.find(benchBundle().path()));
  reportHeld(state, "ChosenLocalization");
}
BENCHMARK(BM_Caches_ChosenLocalization);

void BM_Caches_ChosenLocalization_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, std::vector<std::string>{benchBundle().path()},
      [](const std::string& path) -> std::optional<std::string> {
        const ChosenLocalizations::Handle kept = keptLocalizations().find(path);
        if (!kept) return std::nullopt;
        return *kept;
      },
      [](const std::string& path) { return chooseLocalization(Bundle(path)); });
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(chooseLocalization(benchBundle()));
}
BENCHMARK(BM_Caches_ChosenLocalization_Baseline);

// The whole operation, whose cache holds the bundle's localization, beside the
// same string read after choosing anew.
void BM_Caches_LocalizedString(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TongwellExtensions::localizedStringInDeviceLanguageForKey(benchBundle(), "greeting"));
  }
}
BENCHMARK(BM_Caches_LocalizedString);

void BM_Caches_LocalizedString_Baseline(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::services().bundleLocalizedString(
        benchBundle(), "greeting", chooseLocalization(benchBundle()).value_or(std::string())));
  }
}
BENCHMARK(BM_Caches_LocalizedString_Baseline);

// ---- 6. Lists built once -------------------------------------------------------

const std::vector<std::string>& regionQueries() {
  static const std::vector<std::string> regions{"FR", "SY", "JP", "ZZ"};
  return regions;
}

StringSet buildSupportedRegions() {
  const std::vector<std::string> codes = platform::services().isoRegionCodes();
  StringSet regions(codes.begin(), codes.end());
  for (const char* excluded : {"SY", "KP"}) regions.erase(excluded);
  return regions;
}

void BM_Caches_SupportedRegions(benchmark::State& state) {
  Cycle regions(regionQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(internal::supportedRegions().count(regions.next()));
  reportHeld(state, "SupportedRegions");
}
BENCHMARK(BM_Caches_SupportedRegions);

void BM_Caches_SupportedRegions_Baseline(benchmark::State& state) {
  requireSameAnswers(
      state, regionQueries(), [](const std::string& r) { return internal::supportedRegions().count(r); },
      [](const std::string& r) { return buildSupportedRegions().count(r); });
  Cycle regions(regionQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildSupportedRegions().count(regions.next()));
}
BENCHMARK(BM_Caches_SupportedRegions_Baseline);

const std::vector<std::string>& spokenQueries() {
  static const std::vector<std::string> languages{"yue", "fr", "pt", "xx"};
  return languages;
}

StringSet buildAvailableSpokenLanguages() {
  StringSet spoken;
  for (const std::string& identifier : platform::services().availableLocaleIdentifiers()) {
    for (std::string& language : internal::spokenLanguagesForLanguage(
             Locale::localeWithIdentifier(identifier).languageIdentifier())) {
      spoken.insert(std::move(language));
    }
  }
  return spoken;
}

void BM_Caches_AvailableSpokenLanguages(benchmark::State& state) {
  Cycle languages(spokenQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(internal::availableSpokenLanguages().count(languages.next()));
  reportHeld(state, "AvailableSpokenLanguages");
}
BENCHMARK(BM_Caches_AvailableSpokenLanguages);

void BM_Caches_AvailableSpokenLanguages_Baseline(benchmark::State& state) {
  if (buildAvailableSpokenLanguages() != internal::availableSpokenLanguages())
    state.SkipWithError("the per-call form answers otherwise");
  Cycle languages(spokenQueries());
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildAvailableSpokenLanguages().count(languages.next()));
}
BENCHMARK(BM_Caches_AvailableSpokenLanguages_Baseline)->Unit(benchmark::kMillisecond);

StringList buildRelatedLanguageKeys() {
  StringList keys;
  for (const data::RelatedLanguagesRow& row : data::relatedLanguages()) keys.emplace_back(row.language());
  return keys;
}

StringList buildMinimizedVocabulary() {
  const auto entries = data::minimizedLanguages();
  return StringList(entries.begin(), entries.end());
}

// Kept as the library keeps them: attached once, then read in place.
const StringList& keptRelatedLanguageKeys() {
  static const StringList keys = buildRelatedLanguageKeys();
  return keys;
}

const StringList& keptMinimizedVocabulary() {
  static const StringList vocabulary = buildMinimizedVocabulary();
  return vocabulary;
}

// The matcher takes the list by reference: the kept list is handed over as it
// is, a list made per call is built first.
void BM_Caches_RelatedLanguageKeys(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(keptRelatedLanguageKeys().data());
  reportHeld(state, "RelatedLanguageKeys");
}
BENCHMARK(BM_Caches_RelatedLanguageKeys);

void BM_Caches_RelatedLanguageKeys_Baseline(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildRelatedLanguageKeys());
}
BENCHMARK(BM_Caches_RelatedLanguageKeys_Baseline);

void BM_Caches_MinimizedVocabulary(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(keptMinimizedVocabulary().data());
  reportHeld(state, "MinimizedVocabulary");
}
BENCHMARK(BM_Caches_MinimizedVocabulary);

void BM_Caches_MinimizedVocabulary_Baseline(benchmark::State& state) {
  AllocationsPerIteration allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(buildMinimizedVocabulary());
}
BENCHMARK(BM_Caches_MinimizedVocabulary_Baseline);

// ---- The heap held ---------------------------------------------------------------

// Each first call after the ICU data it reads is loaded, in an order where no
// call builds a structure measured after it.
void measureHeldMemory() {
  const auto nothing = [] {};
  platform::services();
  measureHeld(
      "KnownLocale", [] { benchmark::DoNotOptimize(buildKnownLocales()); },
      [] { platform::knownLocale("en"); });
  measureHeld(
      "ParentLocale", [] { parentFromIcu("en_AU"); }, [] { platform::cldrParentLocale("en_AU"); });
  measureHeld(
      "Territories", [] { regionSharesFromIcu("de"); }, [] { platform::languageSharesOfRegion("DE"); });
  measureHeld(
      "PrimaryScripts", [] { primaryScriptsFromIcu("en"); }, [] { platform::primaryScripts("en"); });
  measureHeld(
      "LikelyScripts", [] { benchmark::DoNotOptimize(buildLikelyScripts()); }, [] { keptLikelyScripts(); });
  measureHeld(
      "AvailableScripts", [] { benchmark::DoNotOptimize(buildAvailableScripts()); },
      [] { keptAvailableScripts(); });
  measureHeld(
      "LabelConverter", [] { newConverter(); }, [] { keptConverter(); });
  measureHeld(
      "ChosenLocalization", [] { chooseLocalization(benchBundle()); },
      [] { keepLocalizationOf(benchBundle()); });
  // The whole operation's own cache entry, so that its benchmark hits.
  TongwellExtensions::localizedStringInDeviceLanguageForKey(benchBundle(), "greeting");
  measureHeld(
      "SupportedRegions", [] { buildSupportedRegions(); }, [] { internal::supportedRegions(); });
  measureHeld("RelatedLanguageKeys", nothing, [] { keptRelatedLanguageKeys(); });
  measureHeld("MinimizedVocabulary", nothing, [] { keptMinimizedVocabulary(); });
  measureHeld(
      "AvailableSpokenLanguages", [] { buildAvailableSpokenLanguages(); },
      [] { internal::availableSpokenLanguages(); });
}

}  // namespace
}  // namespace tongwell::bench

// The heap is measured before the benchmarks run, so this program has a main
// of its own (benchmark_main's is then left unlinked).
int main(int argc, char** argv) {
  tongwell::bench::measureHeldMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
