// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "support/BenchSupport.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <set>
#include <string>

namespace {

// One total for the whole process and all its threads. It counts calls, not bytes, and freeing
// does not lower it, so a cost is the difference between two readings. It is constant-initialized,
// so allocations made by other static initializers find it ready.
std::atomic<uint64_t> allocations{0};

void* allocate(std::size_t size) {
  // Relaxed order is enough: only the total matters, and no other data is published through the
  // counter. The count goes up before malloc is tried, so a failed attempt counts too.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for size 0, which would look like a failure here, while operator new
  // has to return a non-null pointer; so one byte is asked for instead.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc is specified to take:
  // 100 bytes at alignment 64 become (100 + 63) / 64 * 64 = 128, and 0 bytes become 64.
  if (void* block = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
    return block;
  throw std::bad_alloc();
}

}  // namespace

// The replacements count every form of the global operator new; the matching
// deletes pair with malloc.
void* operator new(std::size_t size) { return allocate(size); }
// Goes straight to allocate rather than through the single-object form, so an array counts once.
void* operator new[](std::size_t size) { return allocate(size); }
// allocate reports failure by throwing, and an exception leaving a noexcept function would end the
// program; it is turned into the null that callers of the nothrow form test for.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
// The aligned nothrow forms are not replaced here; the standard library's defaults call these two,
// so they are counted as well.
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocateAligned(size, alignment);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
// Memory from aligned_alloc is released with free like any other, so the size and alignment
// arguments can be ignored. Changing the allocation in allocateAligned to something free does not
// accept would break these forms.
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace tongwell::bench {

uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

// Builds the label that carries a benchmark's target: kIcuCalls with a limit of 1.5 gives
// "target=icu;kept=1.5". A limit of 0 or less is left out, and kNone without a limit sets no label
// at all. Setting a label replaces an earlier one, so the last call wins.
void setTarget(benchmark::State& state, Target target, double keptLimit) {
  std::string label;
  switch (target) {
    case Target::kIcuCalls:
      label = "target=icu";
      break;
    case Target::kTable:
      label = "target=table";
      break;
    case Target::kScaling:
      label = "target=scaling";
      break;
    case Target::kNone:
      label = "target=none";
      break;
  }
  if (keptLimit > 0) {
    char limit[32];
    std::snprintf(limit, sizeof limit, ";kept=%g", keptLimit);
    label += limit;
  }
  if (target != Target::kNone || keptLimit > 0) state.SetLabel(label);
}

// The item count multiplies by the first range argument, so the benchmark must be registered with
// one; the reported rate is then per element, not per iteration.
void setScaling(benchmark::State& state, double keptLimit) {
  setTarget(state, Target::kScaling, keptLimit);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Writes its label directly, with the reference size after a colon, as in "target=scaling:1000";
// it takes no kept limit.
void setScalingFrom(benchmark::State& state, int64_t reference) {
  state.SetLabel("target=scaling:" + std::to_string(reference));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

const std::vector<std::string>& supportedIdentifiers() {
  static const std::vector<std::string> identifiers{
      "en",    "en-US", "en-GB",   "fr",      "fr-CA",      "de",         "de-AT",   "es",      "es-419",
      "es-MX", "it",    "pt-BR",   "pt-PT",   "nl",         "sv",         "da",      "nb",      "fi",
      "pl",    "cs",    "hu",      "ro",      "tr",         "el",         "ru",      "uk",      "he",
      "ar",    "fa",    "hi",      "bn",      "ta",         "th",         "vi",      "id",      "ms",
      "ja",    "ko",    "zh-Hans", "zh-Hant", "zh-Hant-HK", "zh-Hant-TW", "sr-Latn", "az-Cyrl", "yue-Hant"};
  return identifiers;
}

// Spellings that canonicalization has to change: underscores for hyphens, the old codes "iw" and
// "in" for Hebrew and Indonesian, and a script that English does not need.
const std::vector<std::string>& canonicalizableIdentifiers() {
  static const std::vector<std::string> identifiers{"en_US", "de_AT", "fr_CA",      "pt_BR",  "es_419",
                                                    "iw",    "in",    "zh_Hant_TW", "en_Latn"};
  return identifiers;
}

// "fr-CH" is absent from supportedIdentifiers while "en-GB" and "de" are in it, so the first
// choice needs more than an exact comparison.
const std::vector<std::string>& preferredLanguages() {
  static const std::vector<std::string> languages{"fr-CH", "en-GB", "de"};
  return languages;
}

namespace {

std::vector<icu::Locale> parsed(const std::vector<std::string>& identifiers) {
  std::vector<icu::Locale> locales;
  locales.reserve(identifiers.size());
  for (const std::string& identifier : identifiers) {
    // A fresh status for each identifier, since ICU functions do nothing when handed one that
    // already holds a failure. Each identifier adds exactly one locale, so positions here equal
    // positions in the input, which the indexes from bestMatch rely on.
    UErrorCode status = U_ZERO_ERROR;
    locales.push_back(icu::Locale::forLanguageTag(identifier, status));
  }
  return locales;
}

}  // namespace

icu::LocaleMatcher buildMatcher(const std::vector<std::string>& supported) {
  const std::vector<icu::Locale> locales = parsed(supported);
  // The range only refers to the vector, so locales must stay alive until the builder has read it.
  icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> range(locales.begin(), locales.end());
  UErrorCode status = U_ZERO_ERROR;
  // Without a default locale, a request that matches nothing yields index -1 from bestMatch
  // instead of falling back to a supported language.
  return icu::LocaleMatcher::Builder().setSupportedLocales(range).setNoDefaultLocale().build(status);
}

// Returns a position in the list given to buildMatcher, or -1. Parsing the desired tag is part of
// each call, and so part of what a benchmark around it measures.
int32_t bestMatch(const icu::LocaleMatcher& matcher, const std::string& desired) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(desired, status);
  return matcher.getBestMatchResult(locale, status).getSupportedIndex();
}

int32_t bestMatch(const icu::LocaleMatcher& matcher, const std::vector<std::string>& desired) {
  const std::vector<icu::Locale> locales = parsed(desired);
  icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> range(locales.begin(), locales.end());
  UErrorCode status = U_ZERO_ERROR;
  return matcher.getBestMatchResult(range, status).getSupportedIndex();
}

namespace {

// The array ends with a null pointer, tested before each copy, so an empty list gives an empty
// vector.
std::vector<std::string> codeList(const char* const* codes) {
  std::vector<std::string> result;
  for (; *codes != nullptr; ++codes) result.emplace_back(*codes);
  return result;
}

}  // namespace

const std::vector<std::string>& isoLanguageCodes() {
  static const std::vector<std::string> codes = codeList(uloc_getISOLanguages());
  return codes;
}

const std::vector<std::string>& isoRegionCodes() {
  static const std::vector<std::string> codes = codeList(uloc_getISOCountries());
  return codes;
}

// The choice before the cut does not depend on count, so with the same ICU and standard library a
// shorter list is the beginning of a longer one. The result has no duplicates and may be shorter
// than count when the candidates run out.
std::vector<std::string> availableLanguages(size_t count) {
  // A localized product's usual languages first, so that every size serves
  // the preferred languages; then ICU's locales in a fixed shuffled order.
  std::vector<std::string> result{"en", "fr", "de", "es", "it", "ja", "zh-Hans", "pt-BR", "ru", "ar"};
  std::vector<std::string> others;
  for (int32_t i = 0, total = uloc_countAvailable(); i < total; ++i) {
    char tag[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_toLanguageTag(uloc_getAvailable(i), tag, sizeof tag, true, &status);
    // The warning about a missing terminator counts as success in ICU, but such a tag fills the
    // whole buffer and reading it as a C string would run past the end.
    if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING) others.emplace_back(tag);
  }
  // ICU offers fewer than a thousand locales: the rest are languages of
  // those locales paired with regions they are not offered for.
  const char* regions[] = {"US", "GB", "CA", "AU", "IN", "DE", "FR", "BR", "MX", "ZA", "NG", "KE"};
  // Taken before the loop because others grows inside it; the pairs appended must not become
  // inputs themselves.
  const size_t offered = others.size();
  for (const char* region : regions) {
    for (size_t i = 0; i < offered; ++i) {
      const std::string& tag = others[i];
      // Only bare languages are paired: "sv" gives "sv-US", while "sv-SE" is passed over because
      // it already has a region. The new string is complete before push_back can move the vector's
      // storage, so the reference to tag is still valid when it is read.
      if (tag.find('-') == std::string::npos && tag != "root") others.push_back(tag + "-" + region);
    }
  }
  // The fixed seed repeats the same order on each run, so timings of different runs cover the same
  // languages.
  std::mt19937 random(9);
  std::shuffle(others.begin(), others.end(), random);
  std::set<std::string> seen(result.begin(), result.end());
  for (const std::string& tag : others) {
    if (result.size() >= count) break;
    // A pair such as "en-US" can also be one of ICU's own locales, and the first ten languages are
    // in the set from the start; insert reports whether the tag is new.
    if (tag != "root" && tag != "und" && seen.insert(tag).second) result.push_back(tag);
  }
  // Cuts the first ten when fewer are asked for: a count of 3 leaves "en", "fr" and "de". The min
  // keeps resize from padding a short list with empty strings.
  result.resize(std::min(result.size(), count));
  return result;
}

}  // namespace tongwell::bench
