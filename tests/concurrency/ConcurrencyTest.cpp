// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Many threads at once: 32 threads make the first calls of every value that
// the library computes once per process at the same moment, then mix every
// operation for a few seconds. Built in the normal suite and, through
// scripts/tsan, under ThreadSanitizer, which reports any data race.
//
// The whole scenario is one test, so that it runs in a process of its own
// in which nothing has computed those values before the threads start.
#include <gtest/gtest.h>
#include <tongwell/LQLanguageCarousel.h>
#include <tongwell/TongwellExtensions.h>
#include <unicode/localematcher.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "languages/SystemLanguages.h"
#include "platform/Services.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace tongwell {
namespace {

constexpr int kThreads = 32;
constexpr auto kMixingTime = std::chrono::seconds(3);

// The identifiers that the mixed operations take, bad ones included.
const std::vector<std::string> kIdentifiers = {
    "en",     "en-US", "zh-TW", "zh_Hant_HK", "sr-Latn", "hi-IN", "ar_EG@numbers=arab",    "pt-BR",
    "cmn-TW", "root",  "und",   "x-foo",      "",        "\xff",  std::string("en\0US", 5)};
const std::vector<std::string> kRegions = {"US", "IN", "DE", "BE", "419", "us", "ZZ", ""};

// Compiled by the build from tests/data/bundle: root, en and fr.
const Bundle kBundle(TONGWELL_TEST_BINARY_DIR "/testbundle");
const Bundle kMissingBundle(TONGWELL_TEST_BINARY_DIR "/no-such-bundle");

// A value that each thread computes and that must come out the same in all.
struct FirstCall {
  const char* name;
  std::function<std::string()> call;
};

std::string joined(const std::vector<std::string>& list) {
  std::string result;
  for (const std::string& entry : list) result += entry + ",";
  return result;
}

std::string text(const OptionalString& value) { return value ? "\"" + *value + "\"" : "null"; }

// The first calls of the values computed once per process, and of the
// platform's own once-only tables beneath them.
std::vector<FirstCall> firstCalls() {
  const platform::Services& services = platform::services();
  return {
      {"base system languages", [] { return joined(TongwellExtensions::baseSystemLanguages()); }},
      {"device languages", [] { return std::to_string(internal::deviceLanguages().size()); }},
      {"related-language table",
       [] { return joined(TongwellExtensions::relatedLanguagesForLanguage("hi-IN")); }},
      {"available spoken languages",
       [] {
         return std::to_string(reinterpret_cast<uintptr_t>(&TongwellExtensions::availableSpokenLanguages()));
       }},
      {"localized-string cache",
       [] { return text(TongwellExtensions::localizedStringInDeviceLanguageForKey(kBundle, "greeting")); }},
      {"supported regions",
       [] { return std::to_string(reinterpret_cast<uintptr_t>(&TongwellExtensions::supportedRegions())); }},
      {"canonical identifiers (the scripts of ICU's locales)",
       [&] { return text(services.canonicalLanguageIdentifier("az_Latn")); }},
      {"population shares",
       [&] {
         platform::Status status = platform::kSuccess;
         return std::to_string(services.regionLanguageShares("IN", 0.0, nullptr, 0, &status));
       }},
      {"parent locales",
       [&] {
         char buffer[platform::kIdentifierCapacity] = {};
         platform::Status status = platform::kSuccess;
         services.parentLocaleIdentifier("en_AU", buffer, sizeof buffer, &status);
         return std::string(buffer);
       }},
      {"localization matching (ICU's matching data)",
       [&] {
         return joined(services.preferredLocalizations({"en-GB", "fr-FR"}, {"fr-CA", "en-US"}));
       }},
      {"language names", [] { return text(TongwellExtensions::displayNameForLanguage("cmn-TW", "en", 0)); }},
  };
}

// ICU builds its own shared matching data (likely subtags, language
// distances) lazily, behind a once-only initialisation that runs inside
// ICU's code, which is not built with ThreadSanitizer: the tool cannot see
// that synchronisation and would report ICU's reads of that data as races.
// The data is built here, by ICU itself and before the threads start, so
// that the first calls the threads make at once are the library's own.
void buildIcuMatchingData() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale supported[] = {icu::Locale("en"), icu::Locale("fr")};
  icu::LocaleMatcher matcher = icu::LocaleMatcher::Builder()
                                   .setSupportedLocales(std::begin(supported), std::end(supported))
                                   .build(status);
  matcher.getBestMatch(icu::Locale("en_GB"), status);
  ASSERT_TRUE(U_SUCCESS(status));
}

// One operation of the mixed phase, chosen by `round`, on inputs chosen by it.
void mixedOperation(size_t round) {
  const std::string& identifier = kIdentifiers[round % kIdentifiers.size()];
  const std::string& other = kIdentifiers[(round / 7) % kIdentifiers.size()];
  const std::string& region = kRegions[round % kRegions.size()];
  const platform::Services& services = platform::services();
  switch (round % 18) {
    case 0:
      internal::normalizedLanguageIdentifierFromString(identifier);
      break;
    case 1:
      TongwellExtensions::exemplarForLanguage(identifier);
      TongwellExtensions::supportedLanguages();
      break;
    case 2:
      services.preferredLocalizations({identifier, other, "fr"}, {other, "en-GB"});
      break;
    case 3:
      TongwellExtensions::displayNameForLanguage(identifier, other, static_cast<int64_t>(round % 6));
      break;
    case 4:
      TongwellExtensions::displayNameForRegion(region, identifier, static_cast<int64_t>(round % 6),
                                               round & 1);
      break;
    case 5: {
      platform::Status status = platform::kSuccess;
      services.languageRegionShares(identifier.c_str(), 0.05, nullptr, 0, &status);
      break;
    }
    case 6:
      services.userPreferredLanguages();
      services.platformSystemLanguages();
      services.platformDeviceLanguage();
      break;
    case 7:
      Locale(identifier).languageIdentifier();
      services.componentsFromIdentifier(identifier);
      break;
    case 8:
      internal::addLikelySubtagsForLocaleIdentifier(identifier);
      internal::minimizeSubtagsForLocaleIdentifier(identifier);
      internal::parentLocaleIdentifierForIdentifier(identifier);
      break;
    case 9:
      TongwellExtensions::baseLanguageFromLanguage(identifier);
      TongwellExtensions::scriptCodeFromLanguage(identifier);
      TongwellExtensions::languageFromLanguage(identifier, region);
      TongwellExtensions::isEquivalentTo(Locale(identifier), Locale(other));
      break;
    case 10:
      TongwellExtensions::matchedLanguagesFromAvailableLanguages(StringList{identifier, "fr-FR", "en-GB"},
                                                                 StringList{other, "en-US"});
      TongwellExtensions::minimizedLanguagesFromLanguages(StringList{identifier, other});
      break;
    case 11:
      TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(
          StringList{identifier, "hi-IN", other});
      TongwellExtensions::baseSystemLanguages();
      internal::deviceLanguages();
      internal::globalPreferredLanguages();
      TongwellExtensions::deviceLanguage();
      break;
    case 12:
      TongwellExtensions::languagesForRegion(region, round & 2 ? "KA" : "", static_cast<int64_t>(round % 4),
                                             static_cast<int64_t>(round % 3));
      TongwellExtensions::regionsForLanguage(identifier, static_cast<int64_t>(round % 3));
      break;
    case 13:
      TongwellExtensions::exemplarRegionForLanguage(identifier);
      TongwellExtensions::containingContinentOfRegion(region);
      TongwellExtensions::containingRegionOfRegion(region);
      TongwellExtensions::supportedRegions().count(region);
      TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(Locale("und_" + region), round & 1);
      break;
    case 14:
      TongwellExtensions::localizedStringInDeviceLanguageForKey(round & 1 ? kBundle : kMissingBundle,
                                                                round & 2 ? "farewell" : identifier);
      break;
    case 15: {
      const Locale locale(identifier);
      TongwellExtensions::numberingSystem(locale);
      TongwellExtensions::availableNumberingSystems(locale);
      TongwellExtensions::localizedStringForNumberingSystem(locale, round & 1 ? "arab" : other, round & 2);
      TongwellExtensions::positionOfDayPeriodInFormattedTime(locale);
      break;
    }
    case 16:
      TongwellExtensions::abbreviationsForLanguages({identifier, other, "en-US", "en-GB"}, round & 1);
      TongwellExtensions::spokenLanguagesForLanguages({identifier, other, "zh-Hant"}, round & 1);
      TongwellExtensions::availableSpokenLanguages();
      break;
    case 17: {
      // Carousels are not shared: each thread uses its own.
      LQLanguageCarousel::ItemList items;
      for (const std::string& language : {identifier, other, std::string("fr"), std::string("en-US")}) {
        items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(language));
      }
      auto carousel = LQLanguageCarousel::initWithItems(items);
      carousel->setMergeDuplicates(round & 1);
      carousel->setRankingUsesPreferredLanguages(true);
      for (int i = 0; i < 5; ++i) carousel->nextItem();
      carousel->setRandomize(round & 2);
      carousel->nextItem();
      break;
    }
  }
}

TEST(Concurrency, FirstCallsAtOnceThenEveryOperationMixed) {
  testing::TemporaryDirectory home;
  home.write("tongwell/preferences.json",
             R"({"FerrowLanguages": ["fr-FR", "en-US"], "SystemLanguages": ["de-DE", "de-AT", "fr-CA"],
                 "DeviceLanguage": "fr-FR"})");
  testing::ScopedEnvironment environment;
  environment.set("XDG_CONFIG_HOME", home.path().string());
  environment.set("XDG_CONFIG_DIRS", (home.path() / "host").string());
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.set(name, std::nullopt);

  buildIcuMatchingData();
  const std::vector<FirstCall> calls = firstCalls();
  std::vector<std::vector<std::string>> results(kThreads, std::vector<std::string>(calls.size()));
  std::atomic<size_t> rounds{0};
  std::latch start(kThreads);
  const auto deadline = std::chrono::steady_clock::now() + kMixingTime;

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Each thread starts on a different value, so that every one of them
      // has several threads arriving at its first call together.
      for (size_t i = 0; i < calls.size(); ++i) {
        const size_t which = (i + static_cast<size_t>(t)) % calls.size();
        results[t][which] = calls[which].call();
      }
      for (size_t round = static_cast<size_t>(t); std::chrono::steady_clock::now() < deadline;
           round += kThreads) {
        mixedOperation(round);
        rounds.fetch_add(1, std::memory_order_relaxed);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (size_t i = 0; i < calls.size(); ++i) {
    for (int t = 1; t < kThreads; ++t) {
      EXPECT_EQ(results[t][i], results[0][i]) << calls[i].name << " in thread " << t;
    }
    EXPECT_EQ(calls[i].call(), results[0][i]) << calls[i].name << " after the threads";
  }
  EXPECT_GT(rounds.load(), 0u);
}

}  // namespace
}  // namespace tongwell
