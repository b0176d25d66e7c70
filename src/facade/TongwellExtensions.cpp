// The public class-level and locale-level operations. Each member forwards to
// the internal operation of the layer that owns it, so the layers below never
// depend on this facade.
#include "tongwell/TongwellExtensions.h"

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

StringSet TongwellExtensions::supportedLanguages() { return internal::supportedLanguages(); }

OptionalString TongwellExtensions::exemplarForLanguage(StringArg language) {
  return internal::exemplarForLanguage(language);
}

OptionalString TongwellExtensions::baseLanguageFromLanguage(StringArg language) {
  return internal::baseLanguageFromLanguage(language);
}

OptionalString TongwellExtensions::scriptCodeFromLanguage(StringArg language) {
  return internal::scriptCodeFromLanguage(language);
}

OptionalString TongwellExtensions::languageFromLanguage(StringArg language, StringArg region) {
  return internal::languageFromLanguage(language, region);
}

bool TongwellExtensions::isEquivalentTo(const Locale& receiver, const Locale& other) {
  return internal::isEquivalentTo(receiver, other);
}

StringList TongwellExtensions::minimizedLanguagesFromLanguages(const OptionalStringList& languages) {
  return internal::minimizedLanguagesFromLanguages(languages);
}

std::string TongwellExtensions::deviceLanguage() { return internal::deviceLanguage(); }

const StringList& TongwellExtensions::baseSystemLanguages() { return internal::baseSystemLanguages(); }

OptionalString TongwellExtensions::localizedStringInDeviceLanguageForKey(const Bundle& receiver,
                                                                         StringArg key) {
  return internal::localizedStringInDeviceLanguageForKey(receiver, key);
}

StringList TongwellExtensions::matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                                      const OptionalStringList& preferred) {
  return internal::matchedLanguagesFromAvailableLanguages(available, preferred);
}

StringList TongwellExtensions::relatedLanguagesForLanguage(StringArg language) {
  return internal::relatedLanguagesForLanguage(language);
}

StringList TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(
    const OptionalStringList& languages) {
  return internal::languagesByAddingRelatedLanguagesToLanguages(languages);
}

OptionalStringList TongwellExtensions::languagesForRegion(StringArg region, StringArg subdivision,
                                                          RegionLanguageThreshold threshold,
                                                          RegionLanguageFilter filter) {
  return internal::languagesForRegion(region, subdivision, threshold, filter);
}

StringList TongwellExtensions::regionsForLanguage(StringArg language, RegionLanguageThreshold threshold) {
  return internal::regionsForLanguage(language, threshold);
}

const StringSet& TongwellExtensions::supportedRegions() { return internal::supportedRegions(); }

OptionalString TongwellExtensions::exemplarRegionForLanguage(StringArg language) {
  return internal::exemplarRegionForLanguage(language);
}

StringList TongwellExtensions::availableContinents() { return internal::availableContinents(); }

OptionalString TongwellExtensions::containingContinentOfRegion(StringArg region) {
  return internal::containingContinentOfRegion(region);
}

OptionalString TongwellExtensions::containingRegionOfRegion(StringArg region) {
  return internal::containingRegionOfRegion(region);
}

OptionalStringList TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(const Locale& receiver,
                                                                               bool punycode) {
  return internal::countryCodeTopLevelDomainsUsingPunycode(receiver, punycode);
}

OptionalString TongwellExtensions::displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                                          DisplayNameContext context) {
  return internal::displayNameForLanguage(language, displayLanguage, context);
}

OptionalString TongwellExtensions::displayNameForLanguage(const Locale& receiver, StringArg language,
                                                          StringArg displayLanguage,
                                                          DisplayNameContext context) {
  return internal::displayNameForLanguage(receiver, language, displayLanguage, context);
}

OptionalString TongwellExtensions::localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                              DisplayNameContext context,
                                                              DisplayNameLength length) {
  return internal::localizedStringForLanguage(receiver, language, context, length);
}

OptionalString TongwellExtensions::localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                              DisplayNameContext context) {
  return internal::localizedStringForLanguage(receiver, language, context);
}

OptionalString TongwellExtensions::displayNameForRegion(StringArg region, StringArg displayLanguage,
                                                        DisplayNameContext context, bool isShort) {
  return internal::displayNameForRegion(region, displayLanguage, context, isShort);
}

OptionalString TongwellExtensions::displayNameForRegion(const Locale& receiver, StringArg region,
                                                        StringArg displayLanguage, DisplayNameContext context,
                                                        bool isShort) {
  return internal::displayNameForRegion(receiver, region, displayLanguage, context, isShort);
}

OptionalString TongwellExtensions::localizedStringForRegion(const Locale& receiver, StringArg region,
                                                            DisplayNameContext context, bool isShort) {
  return internal::localizedStringForRegion(receiver, region, context, isShort);
}

std::string TongwellExtensions::numberingSystem(const Locale& receiver) {
  return internal::numberingSystem(receiver);
}

StringList TongwellExtensions::availableNumberingSystems(const Locale& receiver) {
  return internal::availableNumberingSystems(receiver);
}

std::string TongwellExtensions::localizedStringForNumberingSystem(const Locale& receiver,
                                                                  StringArg numberingSystem, bool isShort) {
  return internal::localizedStringForNumberingSystem(receiver, numberingSystem, isShort);
}

DayPeriodPosition TongwellExtensions::positionOfDayPeriodInFormattedTime(const Locale& receiver) {
  return internal::positionOfDayPeriodInFormattedTime(receiver);
}

StringList TongwellExtensions::abbreviationsForLanguages(const StringList& languages, bool minimizeVariants) {
  return internal::abbreviationsForLanguages(languages, minimizeVariants);
}

StringList TongwellExtensions::spokenLanguagesForLanguage(StringArg language) {
  return internal::spokenLanguagesForLanguage(language);
}

StringList TongwellExtensions::spokenLanguagesForLanguages(const StringList& languages,
                                                           bool includeLanguagesForRegion) {
  return internal::spokenLanguagesForLanguages(languages, includeLanguagesForRegion);
}

const StringSet& TongwellExtensions::availableSpokenLanguages() {
  return internal::availableSpokenLanguages();
}

}  // namespace tongwell
