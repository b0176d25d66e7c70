// Calls every operation of the library once, then ends the process without
// running static destructors, so that heaptrack reports what the library and
// ICU still hold as "leaked": the process-wide structures that a long-running
// caller keeps. scripts/bench runs it and splits that figure between ICU's own
// data and caches and the library's structures.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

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

}  // namespace

int main() {
  callEveryOperation();
  std::fflush(nullptr);
  // heaptrack writes what it records from a buffer on a timer; without an
  // orderly exit, the last moments would be lost.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  _exit(0);
}
