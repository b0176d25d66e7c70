// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The public class-level and locale-level operations. Each member forwards to
// the internal operation of the layer that owns it, so the layers below never
// depend on this facade.
#include "tongwell/TongwellExtensions.h"

#include "facade/Guarded.h"
#include "identifiers/IdentifierTransforms.h"
#include "identifiers/SupportedLanguages.h"
#include "languages/LanguageMatching.h"
#include "languages/LocalizedStrings.h"
#include "languages/MinimizedLanguages.h"
#include "languages/RelatedLanguages.h"
#include "languages/SystemLanguages.h"
#include "names/LanguageDisplayNames.h"
#include "names/RegionDisplayNames.h"
#include "presentation/DayPeriodPosition.h"
#include "presentation/LanguageAbbreviations.h"
#include "presentation/NumberingSystems.h"
#include "regions/RegionCatalogue.h"
#include "regions/RegionLanguages.h"
#include "regions/SpokenLanguages.h"
#include "regions/TopLevelDomains.h"

namespace tongwell {

using internal::guarded;

// Forwards a public call to the internal operation of the same name, the pattern the members below
// share. The function is noexcept, so an exception that left it would end the process through
// std::terminate; the call therefore runs as a lambda inside `guarded`. A new member should keep
// both parts: the wrapper around the call and the arguments passed on in the internal order.
StringSet TongwellExtensions::supportedLanguages() noexcept {
  // decltype(auto) gives the lambda exactly the return type of the internal call. A plain lambda
  // would deduce a value, so an internal reference would be copied into a temporary before it left
  // the lambda.
  return guarded([&]() -> decltype(auto) { return internal::supportedLanguages(); });
}

// Returns an optional, so a missing answer reaches a C++ caller as absent and not as an empty
// string. The C interface sends the same result through copiedOrNull.
OptionalString TongwellExtensions::exemplarForLanguage(StringArg language) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::exemplarForLanguage(language); });
}

OptionalString TongwellExtensions::baseLanguageFromLanguage(StringArg language) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::baseLanguageFromLanguage(language); });
}

OptionalString TongwellExtensions::scriptCodeFromLanguage(StringArg language) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::scriptCodeFromLanguage(language); });
}

// Both parameters have the same type, so the compiler cannot notice if they are swapped. Language
// comes first and region second, here and in the internal call.
OptionalString TongwellExtensions::languageFromLanguage(StringArg language, StringArg region) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::languageFromLanguage(language, region); });
}

// Compares two locales, with `receiver` standing for the object the operation is called on. The
// bool has no third state to report a failure; the C wrapper maps it to 1 or 0.
bool TongwellExtensions::isEquivalentTo(const Locale& receiver, const Locale& other) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::isEquivalentTo(receiver, other); });
}

// Accepts a list that may be absent but returns a plain list, so the result cannot tell an absent
// input apart from one that yields nothing.
StringList TongwellExtensions::minimizedLanguagesFromLanguages(const OptionalStringList& languages) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::minimizedLanguagesFromLanguages(languages); });
}

std::string TongwellExtensions::deviceLanguage() noexcept {
  return guarded([&]() -> decltype(auto) { return internal::deviceLanguage(); });
}

// Returns a reference, so the caller gets no copy of its own and the list must outlive the call.
// The exact return type of the lambda matters here: a reference to a list built inside it would
// dangle. tw_base_system_languages copies the strings before handing them to C.
const StringList& TongwellExtensions::baseSystemLanguages() noexcept {
  return guarded([&]() -> decltype(auto) { return internal::baseSystemLanguages(); });
}

// The bundle is borrowed for the duration of the call. The C wrapper builds one from a path as a
// local and destroys it when the call is done.
OptionalString TongwellExtensions::localizedStringInDeviceLanguageForKey(const Bundle& receiver,
                                                                         StringArg key) noexcept {
  return guarded(
      [&]() -> decltype(auto) { return internal::localizedStringInDeviceLanguageForKey(receiver, key); });
}

// The available list comes first and the preferred list second. Both have the same type, so
// exchanging them compiles and silently asks the opposite question.
StringList TongwellExtensions::matchedLanguagesFromAvailableLanguages(
    const OptionalStringList& available, const OptionalStringList& preferred) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::matchedLanguagesFromAvailableLanguages(available, preferred);
  });
}

StringList TongwellExtensions::relatedLanguagesForLanguage(StringArg language) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::relatedLanguagesForLanguage(language); });
}

// The list counterpart of relatedLanguagesForLanguage: it takes a whole list, which may be absent,
// and answers with a plain list.
StringList TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(
    const OptionalStringList& languages) noexcept {
  return guarded(
      [&]() -> decltype(auto) { return internal::languagesByAddingRelatedLanguagesToLanguages(languages); });
}

// The list itself is optional here, so a caller must handle "no list" as well as an empty one. The
// C wrapper keeps the difference by using absentList() and not emptyList() when the call fails.
OptionalStringList TongwellExtensions::languagesForRegion(StringArg region, StringArg subdivision,
                                                          RegionLanguageThreshold threshold,
                                                          RegionLanguageFilter filter) noexcept {
  return guarded([&]() -> decltype(auto) {
    // Threshold and filter go on unchanged, with no range check at this level; the same holds for
    // the integers the C interface supplies.
    return internal::languagesForRegion(region, subdivision, threshold, filter);
  });
}

// Looks up in the opposite direction to languagesForRegion. It takes a threshold but no filter,
// and its list is not optional.
StringList TongwellExtensions::regionsForLanguage(StringArg language,
                                                  RegionLanguageThreshold threshold) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::regionsForLanguage(language, threshold); });
}

// Hands out a reference to a set, with the same lifetime rule as baseSystemLanguages: do not build
// the set inside the lambda.
const StringSet& TongwellExtensions::supportedRegions() noexcept {
  return guarded([&]() -> decltype(auto) { return internal::supportedRegions(); });
}

OptionalString TongwellExtensions::exemplarRegionForLanguage(StringArg language) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::exemplarRegionForLanguage(language); });
}

StringList TongwellExtensions::availableContinents() noexcept {
  return guarded([&]() -> decltype(auto) { return internal::availableContinents(); });
}

// The region code is passed as given. Unlike regionSubdivisions, which upper-cases its argument
// first, no case conversion happens at this level.
OptionalString TongwellExtensions::containingContinentOfRegion(StringArg region) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::containingContinentOfRegion(region); });
}

OptionalString TongwellExtensions::containingRegionOfRegion(StringArg region) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::containingRegionOfRegion(region); });
}

// An optional list, so "no answer" and "an empty answer" stay distinct up to the C interface.
OptionalStringList TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(const Locale& receiver,
                                                                               bool punycode) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::countryCodeTopLevelDomainsUsingPunycode(receiver, punycode);
  });
}

// This overload works without a locale. The one below differs only by its leading receiver, and
// the argument list alone decides which internal function is called.
OptionalString TongwellExtensions::displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                                          DisplayNameContext context) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::displayNameForLanguage(language, displayLanguage, context);
  });
}

OptionalString TongwellExtensions::displayNameForLanguage(const Locale& receiver, StringArg language,
                                                          StringArg displayLanguage,
                                                          DisplayNameContext context) noexcept {
  return guarded([&]() -> decltype(auto) {
    // The receiver must stay in this call: without it the remaining arguments fit the overload
    // above, and the code would still compile while ignoring the locale.
    return internal::displayNameForLanguage(receiver, language, displayLanguage, context);
  });
}

// The form with an explicit length. Leaving `length` out of the internal call would still compile,
// because the shorter form below exists, and the caller's choice would be lost.
OptionalString TongwellExtensions::localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                              DisplayNameContext context,
                                                              DisplayNameLength length) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::localizedStringForLanguage(receiver, language, context, length);
  });
}

// Passes no length, so the choice is left to the internal operation and no default has to be
// repeated here.
OptionalString TongwellExtensions::localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                              DisplayNameContext context) noexcept {
  return guarded(
      [&]() -> decltype(auto) { return internal::localizedStringForLanguage(receiver, language, context); });
}

// Region names take a bool for the short form where language names take a length, so the two
// families are not interchangeable in their last argument.
OptionalString TongwellExtensions::displayNameForRegion(StringArg region, StringArg displayLanguage,
                                                        DisplayNameContext context, bool isShort) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::displayNameForRegion(region, displayLanguage, context, isShort);
  });
}

OptionalString TongwellExtensions::displayNameForRegion(const Locale& receiver, StringArg region,
                                                        StringArg displayLanguage, DisplayNameContext context,
                                                        bool isShort) noexcept {
  return guarded([&]() -> decltype(auto) {
    // As with language names, dropping the receiver would select the overload without a locale.
    return internal::displayNameForRegion(receiver, region, displayLanguage, context, isShort);
  });
}

OptionalString TongwellExtensions::localizedStringForRegion(const Locale& receiver, StringArg region,
                                                            DisplayNameContext context,
                                                            bool isShort) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::localizedStringForRegion(receiver, region, context, isShort);
  });
}

// Returns a plain string, so there is no absent case; the C wrapper uses copied and not
// copiedOrNull for it.
std::string TongwellExtensions::numberingSystem(const Locale& receiver) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::numberingSystem(receiver); });
}

StringList TongwellExtensions::availableNumberingSystems(const Locale& receiver) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::availableNumberingSystems(receiver); });
}

std::string TongwellExtensions::localizedStringForNumberingSystem(const Locale& receiver,
                                                                  StringArg numberingSystem,
                                                                  bool isShort) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::localizedStringForNumberingSystem(receiver, numberingSystem, isShort);
  });
}

// The C wrapper casts this enumeration to int, so its values must stay equal to the TW_DAY_PERIOD
// constants.
DayPeriodPosition TongwellExtensions::positionOfDayPeriodInFormattedTime(const Locale& receiver) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::positionOfDayPeriodInFormattedTime(receiver); });
}

// Takes a plain list, unlike the matching operations above: a caller with an absent list has to
// decide what to pass.
StringList TongwellExtensions::abbreviationsForLanguages(const StringList& languages,
                                                         bool minimizeVariants) noexcept {
  return guarded(
      [&]() -> decltype(auto) { return internal::abbreviationsForLanguages(languages, minimizeVariants); });
}

StringList TongwellExtensions::spokenLanguagesForLanguage(StringArg language) noexcept {
  return guarded([&]() -> decltype(auto) { return internal::spokenLanguagesForLanguage(language); });
}

// The flag is handed on as it is. The single-language form above has no such flag, so a
// one-element list is not simply another spelling of it.
StringList TongwellExtensions::spokenLanguagesForLanguages(const StringList& languages,
                                                           bool includeLanguagesForRegion) noexcept {
  return guarded([&]() -> decltype(auto) {
    return internal::spokenLanguagesForLanguages(languages, includeLanguagesForRegion);
  });
}

// Returns a reference to a set, so the rule for supportedRegions applies here too.
const StringSet& TongwellExtensions::availableSpokenLanguages() noexcept {
  return guarded([&]() -> decltype(auto) { return internal::availableSpokenLanguages(); });
}

}  // namespace tongwell
