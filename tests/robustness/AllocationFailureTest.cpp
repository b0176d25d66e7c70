// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Allocation failures inside the public operations, which never throw: the
// test's operator new fails after a given number of allocations, and each
// operation must return its ordinary answer or its empty value.
#include <gtest/gtest.h>
#include <tongwell/DeviceLanguages.h>
#include <tongwell/DisplayNames.h>
#include <tongwell/LanguageChoices.h>
#include <tongwell/LanguageIdentifiers.h>
#include <tongwell/Negotiation.h>
#include <tongwell/RegionSubdivisions.h>
#include <tongwell/TongwellExtensions.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// How many more allocations of this thread succeed; negative for all.
thread_local long allocationsLeft = -1;

}  // namespace

// Replaces the global allocation function of the whole test program. Once the count reaches 0 it
// stays there, so with a limit of 2 the first two allocations succeed and the third and all later
// ones throw, until the count is set again. A negative count passes both tests and leaves only
// malloc to decide. Direct calls of malloc are not counted.
void* operator new(std::size_t size) {
  if (allocationsLeft == 0) throw std::bad_alloc();
  if (allocationsLeft > 0) --allocationsLeft;
  // malloc may return null for a size of 0, which would be taken for a failure here, so an empty
  // request asks for one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Goes through the throwing form so that the same count applies, and turns its exception into the
// null pointer that callers of this form expect.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
// Each form of new above gets its block from malloc, so each form of delete has to end in free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace tongwell {
namespace {

// Built before the tests run, while the count is still -1. At namespace scope it can be used in a
// lambda without being captured.
const Bundle kStrings(TONGWELL_TEST_BINARY_DIR "/strings-bundle");

// Runs the operation once without a limit for its reference answer, then again with 0 to 399
// allocations allowed. An operation that makes 30 allocations thus fails at each of them in turn
// for limits 0 to 29 and runs to its end from 30 on. The operation must give the same answer each
// time it is repeated.
template <typename Result>
void expectAnswerOrEmpty(const char* name, const std::function<Result()>& operation) {
  const Result answer = operation();
  for (long allowed = 0; allowed < 400; ++allowed) {
    allocationsLeft = allowed;
    // Stands outside the try with the limit already in force, so it relies on empty strings, lists
    // and optionals allocating nothing.
    Result result{};
    bool threw = false;
    try {
      result = operation();
    } catch (...) {
      threw = true;
    }
    // The limit must go before the checks, since GoogleTest allocates for its own messages and
    // would fail in the operation's place.
    allocationsLeft = -1;
    EXPECT_FALSE(threw) << name << " after " << allowed << " allocations";
    // A list cut short or a half-built string equals neither value and fails here.
    EXPECT_TRUE(result == answer || result == Result{}) << name << " after " << allowed << " allocations";
  }
}

TEST(AllocationFailure, BecomesTheEmptyValueNeverAnException) {
  // The arguments are made before allocations start to fail.
  const Locale french = Locale::localeWithIdentifier("fr-CA");
  const OptionalStringList languages = StringList{"fr-CA", "en-GB"};
  const StringList abbreviated{"en-US", "en-GB", "fr"};
  // The result type is spelled out because it cannot be deduced from a lambda passed as a
  // std::function.
  expectAnswerOrEmpty<OptionalString>("localizedStringInDeviceLanguageForKey", [] {
    return TongwellExtensions::localizedStringInDeviceLanguageForKey(kStrings, "greeting");
  });
  expectAnswerOrEmpty<OptionalString>("displayNameForLanguage", [] {
    return TongwellExtensions::displayNameForLanguage("de-CH", "fr", DisplayNameContextListOrMenu);
  });
  expectAnswerOrEmpty<StringList>("minimizedLanguagesFromLanguages", [&] {
    return TongwellExtensions::minimizedLanguagesFromLanguages(languages);
  });
  expectAnswerOrEmpty<std::string>("numberingSystem",
                                   [&] { return TongwellExtensions::numberingSystem(french); });
  expectAnswerOrEmpty<StringList>("abbreviationsForLanguages", [&] {
    return TongwellExtensions::abbreviationsForLanguages(abbreviated, true);
  });
  expectAnswerOrEmpty<OptionalStringList>("languagesForRegion", [] {
    return TongwellExtensions::languagesForRegion("CH", std::nullopt, RegionLanguageThresholdMinimum,
                                                  RegionLanguageFilterNone);
  });
}

TEST(AllocationFailure, FreeFunctionsGiveTheirEmptyValue) {
  expectAnswerOrEmpty<std::vector<LanguageRange>>(
      "parseAcceptLanguage", [] { return parseAcceptLanguage("fr-CH, fr;q=0.9, en;q=0.8, *;q=0.5"); });
  expectAnswerOrEmpty<StringList>("fallbackChain", [] { return fallbackChain("zh-HK"); });
  // The reference comes from the same run, so no particular list of languages is expected of the
  // machine.
  expectAnswerOrEmpty<StringList>("userLanguages", [] { return userLanguages(); });
  expectAnswerOrEmpty<std::string>("normalizedLanguageIdentifier",
                                   [] { return normalizedLanguageIdentifier("zh-TW"); });
  expectAnswerOrEmpty<std::string>("addLikelySubtags", [] { return addLikelySubtags("zh-TW"); });
  expectAnswerOrEmpty<std::string>("minimizeSubtags", [] { return minimizeSubtags("zh_Hant_TW"); });
  expectAnswerOrEmpty<std::string>("parentLocale", [] { return parentLocale("en-AU"); });
  expectAnswerOrEmpty<StringList>("globalPreferredLanguages", [] { return globalPreferredLanguages(); });
  expectAnswerOrEmpty<StringList>("deviceLanguages", [] { return deviceLanguages(); });
  expectAnswerOrEmpty<StringList>("keyboardLanguages", [] { return keyboardLanguages(); });
  expectAnswerOrEmpty<StringList>("regionSubdivisions", [] { return regionSubdivisions("in"); });
  expectAnswerOrEmpty<std::string>("languageDisplayName", [] {
    return languageDisplayName("de-CH", "fr", DisplayNameContextListOrMenu, DisplayNameLengthShort);
  });
}

TEST(AllocationFailure, PickerFunctionsGiveTheirEmptyValue) {
  const std::vector<std::string> languages{"de-AT", "fr", "xx", "iw", "he"};
  expectAnswerOrEmpty<std::vector<LanguageChoice>>("languageChoices",
                                                   [&] { return languageChoices(languages, "de"); });
  expectAnswerOrEmpty<std::vector<std::string>>("findLanguages", [] { return findLanguages("deu", "fr"); });
  // The empty value of an optional is std::nullopt, so an optional holding an empty string would
  // not pass as one.
  expectAnswerOrEmpty<std::optional<std::string>>("subdivisionName",
                                                  [] { return subdivisionName("IN", "KA", "en"); });
}

}  // namespace
}  // namespace tongwell
