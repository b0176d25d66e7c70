// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Calls every operation of the library once and fills every cache of the
// library to its bound, then ends the process without running static
// destructors, so that heaptrack reports what the library and ICU still hold
// as "leaked": the process-wide structures that a long-running caller keeps.
// scripts/bench runs it and splits that figure between ICU's own data and
// caches and the library's structures. With --once it only calls every
// operation once, for the heap beside MemoryFootprintIcu doing the same jobs.
#include <unicode/uloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tongwell/LQLanguageCarousel.h"
#include "tongwell/LQLanguageCarouselItem.h"
#include "tongwell/TongwellExtensions.h"

namespace {

template <typename T>
void keep(const T& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

// Every operation once; what the calls return and the caller's own objects
// (the carousel and its items) are gone again when this returns.
void callEveryOperation() {
  using namespace tongwell;

  // Supported languages, normalization and the likely-subtag transforms.
  keep(TongwellExtensions::supportedLanguages());
  keep(TongwellExtensions::exemplarForLanguage("ja"));
  keep(TongwellExtensions::exemplarForLanguage("de_AT"));

  keep(TongwellExtensions::baseLanguageFromLanguage("zh-TW"));
  keep(TongwellExtensions::scriptCodeFromLanguage("sr"));
  keep(TongwellExtensions::languageFromLanguage("zh-TW", "HK"));
  keep(TongwellExtensions::isEquivalentTo(Locale("en"), Locale("en_US")));
  keep(TongwellExtensions::minimizedLanguagesFromLanguages(StringList{"de-AT", "en-US"}));

  // System languages, matching and related languages.
  keep(TongwellExtensions::deviceLanguage());
  keep(TongwellExtensions::baseSystemLanguages());
  keep(TongwellExtensions::matchedLanguagesFromAvailableLanguages(StringList{"en-GB", "fr-FR"},
                                                                  StringList{"fr-CA", "en-US"}));
  keep(TongwellExtensions::relatedLanguagesForLanguage("hi-IN"));
  keep(TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(StringList{"en-US", "hi-IN"}));

  // Region languages, the region catalogue and top-level domains.
  keep(TongwellExtensions::languagesForRegion("DE", std::nullopt, RegionLanguageThresholdMinimum,
                                              RegionLanguageFilterNone));
  keep(TongwellExtensions::languagesForRegion("IN", std::nullopt, RegionLanguageThresholdPopular,
                                              RegionLanguageFilterKeyboardLanguages));
  keep(TongwellExtensions::languagesForRegion("CH", std::nullopt, RegionLanguageThresholdMinimum,
                                              RegionLanguageFilterSystemLanguages));
  keep(TongwellExtensions::languagesForRegion("IN", "KA", RegionLanguageThresholdMinimum,
                                              RegionLanguageFilterNone));
  keep(TongwellExtensions::regionsForLanguage("de", RegionLanguageThresholdMinimum));
  keep(TongwellExtensions::supportedRegions());
  keep(TongwellExtensions::exemplarRegionForLanguage("fr"));
  keep(TongwellExtensions::availableContinents());
  keep(TongwellExtensions::containingContinentOfRegion("US"));
  keep(TongwellExtensions::containingRegionOfRegion("US"));
  keep(TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(Locale("zh_CN"), true));

  // Display names.
  const Locale german("de_DE");
  keep(TongwellExtensions::displayNameForLanguage("fr", "en", DisplayNameContextListOrMenu));
  keep(TongwellExtensions::displayNameForLanguage("cmn-TW", "en", DisplayNameContextListOrMenu));
  keep(TongwellExtensions::displayNameForLanguage(german, "ja", "", DisplayNameContextListOrMenu));
  keep(TongwellExtensions::localizedStringForLanguage(german, "ja", DisplayNameContextMiddleOfSentence,
                                                      DisplayNameLengthShort));
  keep(TongwellExtensions::localizedStringForLanguage(german, "ko", DisplayNameContextMiddleOfSentence));
  keep(TongwellExtensions::displayNameForRegion("US", "fr", DisplayNameContextListOrMenu, false));
  keep(TongwellExtensions::displayNameForRegion(german, "JP", "", DisplayNameContextListOrMenu, true));
  keep(TongwellExtensions::localizedStringForRegion(german, "CH", DisplayNameContextMiddleOfSentence, false));

  // Localized strings, presentation data and spoken languages.
  const Bundle bundle(TONGWELL_BENCH_BUNDLE_DIR);
  keep(TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, "greeting"));
  const Locale egyptian("ar_EG");
  keep(TongwellExtensions::numberingSystem(egyptian));
  keep(TongwellExtensions::availableNumberingSystems(egyptian));
  keep(TongwellExtensions::localizedStringForNumberingSystem(egyptian, "arab", true));
  keep(TongwellExtensions::positionOfDayPeriodInFormattedTime(Locale("en_US")));
  keep(TongwellExtensions::abbreviationsForLanguages(StringList{"en-US", "en-GB", "fr-FR", "de-LU"}, true));
  keep(TongwellExtensions::spokenLanguagesForLanguage("zh-Hant-HK"));
  keep(TongwellExtensions::spokenLanguagesForLanguages(StringList{"zh-Hant-TW", "en-US"}, true));
  keep(TongwellExtensions::availableSpokenLanguages());

  // A carousel, ranked and rebuilt.
  LQLanguageCarousel::ItemList items;
  for (const char* language : {"fr-CH", "en-GB", "de", "en-US", "ja", "fr-CH"}) {
    items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(language));
  }
  keep(LQLanguageCarousel::initWithItems(std::nullopt)
           ->rankedItemsFromItems(items, StringList{"de-CH"}, StringList{"fr-CH"}, "CH"));
  const auto carousel = LQLanguageCarousel::initWithItems(items);
  carousel->setMergeDuplicates(true);
  carousel->setRankingUsesPreferredLanguages(true);
  keep(carousel->nextItem());
}

// More distinct arguments than each cache keeps, so that every cache ends at
// its bound: the kept matchers (2,048 entries), names objects (16), the
// canonical forms (2,048), the locales kept parsed (1,536), the likely
// scripts (1,024), the languages of every two-letter region code, the names memo, the
// languages of the identifiers matching checks, the numbering systems (256)
// and the sample numbers' texts (256).
void fillEveryCache() {
  using namespace tongwell;
  std::vector<std::string> available;
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i)
    available.emplace_back(uloc_getAvailable(i));

  for (int list = 0; list < 3; ++list) {
    StringList entries;
    for (size_t i = 0; i < 1000; ++i) entries.push_back(available[(i + 100 * list) % available.size()]);
    entries.push_back("x-list" + std::to_string(list));
    keep(TongwellExtensions::matchedLanguagesFromAvailableLanguages(entries,
                                                                    StringList{"fr-CH", "en-GB", "de"}));
  }
  for (size_t i = 0; i < 40; ++i) {
    keep(TongwellExtensions::displayNameForLanguage("fr", available[i * 7 % available.size()],
                                                    static_cast<DisplayNameContext>(i % 3 + 3)));
  }
  const char* regions[] = {"US", "GB", "FR", "DE", "IN", "BR", "CN"};
  for (size_t i = 0; i < 2200; ++i) {
    std::string identifier = available[i % available.size()];
    identifier += "_";
    identifier += regions[i / available.size() % 7];
    keep(TongwellExtensions::baseLanguageFromLanguage(identifier));
  }
  for (const std::string& name : available) {
    char expanded[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(name.c_str(), expanded, sizeof expanded, &status);
    keep(Locale(name).languageCode());
    keep(Locale(expanded).languageCode());
    keep(TongwellExtensions::baseLanguageFromLanguage(expanded));
  }
  // Every two-letter code has a slot of its own, ICU's regions among them.
  for (char first = 'A'; first <= 'Z'; ++first) {
    for (char second = 'A'; second <= 'Z'; ++second) {
      keep(TongwellExtensions::languagesForRegion(std::string{first, second}, std::nullopt,
                                                  RegionLanguageThresholdMinimum, RegionLanguageFilterNone));
    }
  }
  // The names memo (512 KiB by weight): more names than it keeps.
  for (const char* displayLanguage : {"en", "de"}) {
    for (const std::string& name : available) {
      keep(TongwellExtensions::displayNameForLanguage(name, displayLanguage, DisplayNameContextListOrMenu));
    }
    for (const char* const* region = uloc_getISOCountries(); *region != nullptr; ++region)
      keep(TongwellExtensions::displayNameForRegion(*region, displayLanguage, DisplayNameContextListOrMenu,
                                                    false));
  }
  // The languages of the identifiers that matching checks: more
  // preferences than it keeps.
  for (size_t i = 0; i < 2 * available.size(); ++i) {
    const std::string preference = available[i % available.size()] + (i < available.size() ? "" : "_US");
    keep(TongwellExtensions::matchedLanguagesFromAvailableLanguages(StringList{"en", "fr"},
                                                                    StringList{preference}));
  }
  // The numbering systems and the sample numbers' texts (256 each).
  for (size_t i = 0; i < 300 && i < available.size(); ++i) {
    const Locale locale(available[i]);
    keep(TongwellExtensions::numberingSystem(locale));
    keep(TongwellExtensions::localizedStringForNumberingSystem(locale, "latn", true));
  }
}

}  // namespace

int main(int argc, char** argv) {
  callEveryOperation();
  if (argc < 2 || std::string_view(argv[1]) != "--once") fillEveryCache();
  std::fflush(nullptr);
  // heaptrack writes what it records from a buffer on a timer; without an
  // orderly exit, the last moments would be lost.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  _exit(0);
}
