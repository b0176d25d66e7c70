// Region languages, the region catalogue and country-code top-level domains.
#include <tongwell/TongwellExtensions.h>

#include <memory>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"
#include "regions/RegionLanguages.h"

namespace tongwell::tool {
namespace {

const std::vector<std::pair<std::string, int64_t>> kThresholds = {
    {"all", RegionLanguageThresholdAll},
    {"minimum", RegionLanguageThresholdMinimum},
    {"popular", RegionLanguageThresholdPopular}};

const std::vector<std::pair<std::string, int64_t>> kFilters = {
    {"none", RegionLanguageFilterNone},
    {"system", RegionLanguageFilterSystemLanguages},
    {"keyboard", RegionLanguageFilterKeyboardLanguages}};

const CommandRegistration regionLanguages{
    "region-languages", "The languages used in a region or in one of its subdivisions",
    [](CLI::App& command) {
      auto region = std::make_shared<std::string>();
      command.add_option("REGION", *region, "Region code, any letter case")->required();
      auto subdivision = addOptionalString(command, "--subdivision", "Subdivision code");
      auto threshold =
          addNamedInteger(command, "--threshold", "Strictness", kThresholds, RegionLanguageThresholdAll);
      auto filter = addNamedInteger(command, "--filter", "Narrow to system or keyboard languages", kFilters,
                                    RegionLanguageFilterNone);
      return Action{[=] {
        return toJson(TongwellExtensions::languagesForRegion(*region, subdivision->get(), threshold->value,
                                                             filter->value));
      }};
    }};

const CommandRegistration keyboardLanguages{
    "keyboard-languages", "The languages for which keyboards exist",
    noArguments([] { return std::optional<StringList>(internal::supportedKeyboardLanguages()); })};

const CommandRegistration regionsForLanguage{
    "regions-for-language", "The regions in which a language is used", [](CLI::App& command) {
      auto language = std::make_shared<std::string>();
      command.add_option("LANG", *language, "Language or locale identifier, used as given")->required();
      auto threshold =
          addNamedInteger(command, "--threshold", "Strictness", kThresholds, RegionLanguageThresholdAll);
      return Action{[=] {
        return toJson(
            std::optional<StringList>(TongwellExtensions::regionsForLanguage(*language, threshold->value)));
      }};
    }};

const CommandRegistration supportedRegions{
    "supported-regions", "The region codes that the library offers",
    noArguments([] { return TongwellExtensions::supportedRegions(); })};

const CommandRegistration exemplarRegion{
    "exemplar-region", "The region that stands for a language",
    singleArgument("LANG", "Language identifier", TongwellExtensions::exemplarRegionForLanguage)};

const CommandRegistration continents{
    "continents", "The codes of the continents",
    noArguments([] { return std::optional<StringList>(TongwellExtensions::availableContinents()); })};

const CommandRegistration containingContinent{
    "containing-continent", "The continent that contains a region",
    singleArgument("REGION", "Region code (case-sensitive)",
                   TongwellExtensions::containingContinentOfRegion)};

const CommandRegistration containingRegion{
    "containing-region", "The nearest region that contains a region",
    singleArgument("REGION", "Region code (case-sensitive)", TongwellExtensions::containingRegionOfRegion)};

const CommandRegistration topLevelDomains{
    "top-level-domains", "The country-code top-level domains of a locale's region", [](CLI::App& command) {
      auto locale = std::make_shared<std::string>();
      command.add_option("--locale", *locale, "Receiver locale")->required();
      auto punycode = std::make_shared<bool>(false);
      command.add_flag("--punycode", *punycode, "Internationalized labels in their ASCII form");
      return Action{[=] {
        return toJson(
            TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(Locale(*locale), *punycode));
      }};
    }};

}  // namespace
}  // namespace tongwell::tool
