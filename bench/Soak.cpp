// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The soak run of scripts/soak: one operation called 10^6 times (or the
// count given), each call with an input no earlier call had, printing the
// process's resident memory after a warm-up and at the end. Memory that
// keeps growing with distinct inputs is a cache without a bound somewhere,
// the library's or ICU's.
//   Soak                  the names of the operations, one a line
//   Soak OPERATION [N]    one operation, N calls
#include <tongwell/TongwellExtensions.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace tongwell;

// A distinct variant subtag for each call: "v" and seven digits.
std::string variant(long i) {
  // The subtag is eight characters, the longest a BCP 47 variant may be: 42 becomes "v0000042".
  // The min keeps the unsigned subtraction from wrapping once i has more than seven digits; such a
  // number is then written whole, without padding.
  std::string digits = std::to_string(i);
  return "v" + std::string(7 - std::min<size_t>(7, digits.size()), '0') + digits;
}

// A distinct private-use subtag for each call.
std::string privateUse(long i) { return "x-p" + std::to_string(i); }

// Three shapes take turns, so one run covers a variant, a numbering-system keyword and an
// hour-cycle keyword: 3 gives "fr-CA-v0000003", 4 gives "ar-EG-u-nu-arab-x-p4", 5 gives
// "en-GB-u-hc-h23-x-p5". The private-use part has to come last, because everything after "x" in a
// language tag is private use.
Locale distinctLocale(long i) {
  switch (i % 3) {
    case 0:
      return Locale::localeWithIdentifier("fr-CA-" + variant(i));
    case 1:
      return Locale::localeWithIdentifier("ar-EG-u-nu-arab-" + privateUse(i));
    default:
      return Locale::localeWithIdentifier("en-GB-u-hc-h23-" + privateUse(i));
  }
}

// Parity picks the shape: 6 gives "de-v0000006" and 7 gives "pt-BR-x-p7".
std::string distinctLanguage(long i) { return i % 2 == 0 ? "de-" + variant(i) : "pt-BR-" + privateUse(i); }

// Even numbers cycle through the even three-digit codes from 100 to 998 and come round again every
// 900 calls, so 1000 gives "200". Odd numbers give strings that do not repeat, such as "Q7".
std::string distinctRegion(long i) {
  return i % 2 == 0 ? std::to_string(100 + i % 900) : "Q" + std::to_string(i);
}

// Built on the first call and kept for the whole run, so distinctSpelling has one stable path to
// extend.
const Bundle& soakBundle() {
  static const Bundle bundle(TONGWELL_BENCH_BUNDLE_DIR);
  return bundle;
}

// The same bundle directory spelled differently on each call.
Bundle distinctSpelling(long i) {
  // The file system reads a run of slashes as one and "." as the directory itself, so only the
  // text of the path changes. For i = 401 it appends two slashes, a dot and three slashes. The two
  // counts combine to 200 * 200 = 40,000 spellings before they repeat, and the added text stays
  // below 402 characters however large i grows.
  return Bundle(soakBundle().path() + std::string(static_cast<size_t>(1 + i % 200), '/') + "." +
                std::string(static_cast<size_t>(1 + i / 200 % 200), '/'));
}

using Operation = std::function<void(long)>;

const std::map<std::string, Operation>& operations() {
  using T = TongwellExtensions;
  // The lambdas drop what the calls return, so results do not add to the resident memory; what
  // grows is held behind the call. The key is both the name on the command line and the name in
  // the listing, which the map keeps sorted.
  static const std::map<std::string, Operation> table = {
      {"exemplarForLanguage", [](long i) { T::exemplarForLanguage(distinctLanguage(i)); }},
      {"baseLanguageFromLanguage", [](long i) { T::baseLanguageFromLanguage(distinctLanguage(i)); }},
      {"scriptCodeFromLanguage", [](long i) { T::scriptCodeFromLanguage(distinctLanguage(i)); }},
      {"languageFromLanguage",
       [](long i) { T::languageFromLanguage(distinctLanguage(i), distinctRegion(i)); }},
      {"isEquivalentTo", [](long i) { T::isEquivalentTo(distinctLocale(i), distinctLocale(i + 1)); }},
      {"minimizedLanguagesFromLanguages",
       [](long i) {
         T::minimizedLanguagesFromLanguages(StringList{distinctLanguage(i), "en-GB"});
       }},
      {"localizedStringInDeviceLanguageForKey",
       [](long i) {
         // Odd calls ask for one fixed key and even calls for a new one, such as "k12", so the
         // spelling of the bundle varies both with and without the key.
         T::localizedStringInDeviceLanguageForKey(distinctSpelling(i),
                                                  i % 2 ? "greeting" : "k" + std::to_string(i));
       }},
      {"matchedLanguagesFromAvailableLanguages",
       [](long i) {
         // Neighbouring numbers have opposite parity, so the two lists get different shapes: for i
         // = 4, "de-v0000004" is available and "pt-BR-x-p5" is preferred.
         T::matchedLanguagesFromAvailableLanguages(StringList{distinctLanguage(i), "fr", "de"},
                                                   StringList{distinctLanguage(i + 1), "fr-CA"});
       }},
      {"relatedLanguagesForLanguage", [](long i) { T::relatedLanguagesForLanguage(distinctLanguage(i)); }},
      {"languagesByAddingRelatedLanguagesToLanguages",
       [](long i) {
         T::languagesByAddingRelatedLanguagesToLanguages(StringList{distinctLanguage(i), "es"});
       }},
      {"languagesForRegion",
       [](long i) {
         T::languagesForRegion(distinctRegion(i), std::nullopt, RegionLanguageThresholdMinimum,
                               RegionLanguageFilterNone);
       }},
      {"regionsForLanguage",
       [](long i) { T::regionsForLanguage(distinctLanguage(i), RegionLanguageThresholdMinimum); }},
      {"exemplarRegionForLanguage", [](long i) { T::exemplarRegionForLanguage(distinctLanguage(i)); }},
      {"containingContinentOfRegion", [](long i) { T::containingContinentOfRegion(distinctRegion(i)); }},
      {"containingRegionOfRegion", [](long i) { T::containingRegionOfRegion(distinctRegion(i)); }},
      {"countryCodeTopLevelDomainsUsingPunycode",
       [](long i) { T::countryCodeTopLevelDomainsUsingPunycode(distinctLocale(i), i % 2 == 0); }},
      {"displayNameForLanguage",
       [](long i) { T::displayNameForLanguage("de", "fr-" + variant(i), DisplayNameContextListOrMenu); }},
      {"localizedStringForLanguage",
       [](long i) {
         // Both arguments vary; with three locale shapes and two language shapes, the combinations
         // come round every six calls.
         T::localizedStringForLanguage(distinctLocale(i), distinctLanguage(i), DisplayNameContextListOrMenu);
       }},
      {"displayNameForRegion",
       [](long i) {
         T::displayNameForRegion("DE", "fr-" + variant(i), DisplayNameContextListOrMenu, false);
       }},
      {"localizedStringForRegion",
       [](long i) {
         T::localizedStringForRegion(distinctLocale(i), distinctRegion(i), DisplayNameContextListOrMenu,
                                     false);
       }},
      {"numberingSystem", [](long i) { T::numberingSystem(distinctLocale(i)); }},
      {"availableNumberingSystems", [](long i) { T::availableNumberingSystems(distinctLocale(i)); }},
      {"localizedStringForNumberingSystem",
       [](long i) {
         T::localizedStringForNumberingSystem(distinctLocale(i), "p" + std::to_string(i), false);
       }},
      {"positionOfDayPeriodInFormattedTime",
       [](long i) { T::positionOfDayPeriodInFormattedTime(distinctLocale(i)); }},
      {"abbreviationsForLanguages",
       [](long i) {
         T::abbreviationsForLanguages(StringList{distinctLanguage(i), "en-GB", "en-US"}, true);
       }},
      {"spokenLanguagesForLanguage", [](long i) { T::spokenLanguagesForLanguage(distinctLanguage(i)); }},
      {"spokenLanguagesForLanguages",
       [](long i) {
         T::spokenLanguagesForLanguages(StringList{distinctLanguage(i), "hi"}, true);
       }},
      {"deviceLanguage", [](long) { T::deviceLanguage(); }},
  };
  return table;
}

// The fields of statm are counted in pages, the resident set being the second; the first is read
// only to get past it. With pages of 4096 bytes, 2560 resident pages give 10 MB. If the file
// cannot be opened, the result is 0.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    for (const auto& [name, operation] : operations()) std::printf("%s\n", name.c_str());
    return 0;
  }
  // The name must match a key exactly; an unknown one ends with status 2, before any call is made.
  const auto found = operations().find(argv[1]);
  if (found == operations().end()) {
    std::fprintf(stderr, "Soak: no operation '%s'\n", argv[1]);
    return 2;
  }
  // atol gives 0 for text that is no number; the warm-up then still runs, but the measured loop
  // makes no calls.
  const long calls = argc > 2 ? std::atol(argv[2]) : 1'000'000;
  constexpr long kWarmUp = 10'000;
  // The warm-up counts from the number of calls upwards, by default 1,000,000 to 1,009,999, clear
  // of the measured 0 to 999,999. Data loaded once and caches that fill early are thus in memory
  // before the first reading, without using up the numbers of the measured loop.
  for (long i = 0; i < kWarmUp; ++i) found->second(calls + i);
  const double before = residentMegabytes();
  for (long i = 0; i < calls; ++i) found->second(i);
  const double after = residentMegabytes();
  std::printf("%-46s RSS %7.1f MB -> %7.1f MB (%+.1f MB over %ld calls)\n", argv[1], before, after,
              after - before, calls);
  // The status is 0 however much the memory grew; judging the printed figures is left to whoever
  // runs the program.
  return 0;
}
