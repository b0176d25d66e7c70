// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The jobs of MemoryFootprint done with ICU directly, as a program that cares
// keeps its ICU objects: one names object per display language, one matcher
// per available list, the converter of domain labels, the numbering system
// and the date pattern generator, all held until the end. Like
// MemoryFootprint, it ends without running static destructors, so that
// heaptrack reports what stays held; scripts/bench puts that beside the
// library's figure for one of every job. The jobs that have no ICU
// counterpart (related and spoken languages, abbreviations, the carousel)
// are left out.
#include <unicode/dtptngen.h>
#include <unicode/idna.h>
#include <unicode/localematcher.h>
#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/numsys.h>
#include <unicode/uloc.h>
#include <unicode/uregion.h>
#include <unicode/ures.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

template <typename T>
void keep(const T& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

std::string tagOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  return locale.toLanguageTag<std::string>(status);
}

std::string utf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

// What a program keeps once it has done each job.
struct Kept {
  std::vector<std::unique_ptr<icu::LocaleDisplayNames>> names;
  std::vector<std::unique_ptr<icu::LocaleMatcher>> matchers;
  std::unique_ptr<icu::IDNA> labels;
  std::unique_ptr<icu::NumberingSystem> numbering;
  std::unique_ptr<icu::DateTimePatternGenerator> patterns;
  UResourceBundle* supplemental = nullptr;
  UResourceBundle* bundle = nullptr;
};
Kept* kept = new Kept;

icu::LocaleDisplayNames& namesIn(const char* displayLanguage, UDisplayContext capitalization,
                                 UDisplayContext length = UDISPCTX_LENGTH_FULL) {
  UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, capitalization, length};
  kept->names.emplace_back(
      icu::LocaleDisplayNames::createInstance(icu::Locale(displayLanguage), contexts, 3));
  return *kept->names.back();
}

icu::LocaleMatcher& matcherOver(const std::vector<const char*>& available) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocaleMatcher::Builder builder;
  for (const char* entry : available) builder.addSupportedLocale(icu::Locale::forLanguageTag(entry, status));
  kept->matchers.push_back(std::make_unique<icu::LocaleMatcher>(builder.build(status)));
  return *kept->matchers.back();
}

// The languages of a region and their shares, from ICU's territory data.
std::vector<std::string> languagesOf(const char* region) {
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* territories = ures_getByKey(kept->supplemental, "territoryInfo", nullptr, &status);
  UResourceBundle* info = ures_getByKey(territories, region, nullptr, &status);
  std::vector<std::string> languages;
  for (int32_t i = 0; U_SUCCESS(status) && i < ures_getSize(info); ++i) {
    UResourceBundle* language = ures_getByIndex(info, i, nullptr, &status);
    if (ures_getType(language) == URES_TABLE)
      languages.push_back(tagOf(icu::Locale::createCanonical(ures_getKey(language))));
    ures_close(language);
  }
  ures_close(info);
  ures_close(territories);
  return languages;
}

void callEveryJob() {
  UErrorCode status = U_ZERO_ERROR;
  kept->supplemental = ures_openDirect(nullptr, "supplementalData", &status);

  // Supported languages, samples of scripts and the likely-subtag transforms.
  int32_t count = 0;
  keep(icu::Locale::getAvailableLocales(count));
  for (const char* language : {"ja", "de_AT"}) {
    UResourceBundle* data = ures_open(nullptr, language, &status);
    keep(ures_getStringByKey(data, "ExemplarCharacters", &count, &status));
    ures_close(data);
    status = U_ZERO_ERROR;
  }
  keep(icu::Locale::createCanonical("zh_TW").getLanguage());
  icu::Locale serbian("sr");
  serbian.addLikelySubtags(status);
  keep(serbian.getScript());
  keep(tagOf(icu::Locale("zh", "HK")));
  icu::Locale english("en"), american("en_US");
  english.addLikelySubtags(status);
  american.addLikelySubtags(status);
  keep(english == american);
  for (const char* language : {"de_AT", "en_US"}) {
    icu::Locale minimized(language);
    minimized.minimizeSubtags(status);
    keep(tagOf(minimized));
  }

  // The default locale and matching, and the best of ICU's locales for a
  // user's languages (the device language that serves them).
  keep(tagOf(icu::Locale::getDefault()));
  icu::LocaleMatcher& matcher = matcherOver({"fr-CA", "en-US"});
  for (const char* preferred : {"en-GB", "fr-FR"}) keep(matcher.getBestMatch(icu::Locale(preferred), status));
  const icu::Locale* available = icu::Locale::getAvailableLocales(count);
  icu::LocaleMatcher::Builder everyLocale;
  everyLocale.setSupportedLocales(available, available + count);
  kept->matchers.push_back(std::make_unique<icu::LocaleMatcher>(everyLocale.build(status)));
  keep(kept->matchers.back()->getBestMatch(icu::Locale("de_AT"), status));

  // Region languages, the region catalogue, containment and domain labels.
  for (const char* region : {"DE", "IN", "CH"}) keep(languagesOf(region));
  std::vector<std::string> regionsOfGerman;
  for (const char* const* region = uloc_getISOCountries(); *region != nullptr; ++region) {
    for (const std::string& language : languagesOf(*region))
      if (language == "de") regionsOfGerman.push_back(*region);
  }
  keep(regionsOfGerman);
  icu::Locale french("fr");
  french.addLikelySubtags(status);
  keep(french.getCountry());
  UEnumeration* continents = uregion_getAvailable(URGN_CONTINENT, &status);
  keep(uenum_count(continents, &status));
  uenum_close(continents);
  const URegion* unitedStates = uregion_getRegionFromCode("US", &status);
  keep(uregion_getRegionCode(uregion_getContainingRegionOfType(unitedStates, URGN_CONTINENT)));
  keep(uregion_getRegionCode(uregion_getContainingRegion(unitedStates)));
  kept->labels.reset(icu::IDNA::createUTS46Instance(UIDNA_DEFAULT, status));
  icu::UnicodeString label;
  icu::IDNAInfo info;
  kept->labels->labelToASCII(icu::UnicodeString::fromUTF8("中国"), label, info, status);
  keep(label);

  // Display names.
  icu::UnicodeString name;
  icu::LocaleDisplayNames& inEnglish = namesIn("en", UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU);
  keep(utf8(inEnglish.localeDisplayName("fr", name)));
  keep(utf8(inEnglish.localeDisplayName("zh_Hant_TW", name)));
  keep(utf8(namesIn("de_DE", UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU).localeDisplayName("ja", name)));
  icu::LocaleDisplayNames& germanInSentence =
      namesIn("de_DE", UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE);
  keep(utf8(namesIn("de_DE", UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE, UDISPCTX_LENGTH_SHORT)
                .localeDisplayName("ja", name)));
  keep(utf8(germanInSentence.localeDisplayName("ko", name)));
  keep(utf8(namesIn("fr", UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU).regionDisplayName("US", name)));
  keep(utf8(namesIn("de_DE", UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU).regionDisplayName("JP", name)));
  keep(utf8(germanInSentence.regionDisplayName("CH", name)));

  // A localized string, numbering systems and the day period's place.
  kept->bundle = ures_open(TONGWELL_BENCH_BUNDLE_DIR, "fr_CH", &status);
  keep(ures_getStringByKey(kept->bundle, "greeting", &count, &status));
  status = U_ZERO_ERROR;
  const icu::Locale egyptian("ar_EG");
  kept->numbering.reset(icu::NumberingSystem::createInstance(egyptian, status));
  keep(kept->numbering->getName());
  std::unique_ptr<icu::StringEnumeration> systems(icu::NumberingSystem::getAvailableNames(status));
  keep(systems->count(status));
  keep(utf8(
      namesIn("ar_EG", UDISPCTX_CAPITALIZATION_FOR_STANDALONE).keyValueDisplayName("numbers", "arab", name)));
  kept->patterns.reset(icu::DateTimePatternGenerator::createInstance(icu::Locale("en_US"), status));
  keep(kept->patterns->getBestPattern("jm", status));
}

}  // namespace

int main() {
  callEveryJob();
  std::fflush(nullptr);
  // heaptrack writes what it records from a buffer on a timer; without an
  // orderly exit, the last moments would be lost.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  _exit(0);
}
