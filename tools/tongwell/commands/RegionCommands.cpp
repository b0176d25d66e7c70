// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Region languages, the region catalogue and country-code top-level domains.
#include <tongwell/DeviceLanguages.h>
#include <tongwell/RegionSubdivisions.h>
#include <tongwell/TongwellExtensions.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"
#include "Naming.h"

namespace tongwell::tool {
namespace {

// Answers which languages belong to a region and the reverse, and places regions within
// continents, larger regions, subdivisions and top-level domains. Region codes pass through
// addRegion, which upper-cases them, and subdivisionCode relies on that when it strips a region
// prefix. Actions read their arguments after parsing and turn the library's answer into JSON.
// Where --names is offered, the JSON then goes through names->apply with a namer that fits the
// kind of code: language, region or subdivision.
constexpr NamedValue kThresholds[] = {{"all", RegionLanguageThresholdAll},
                                      {"minimum", RegionLanguageThresholdMinimum},
                                      {"popular", RegionLanguageThresholdPopular}};

// Narrows the languages of a region in addition to the threshold; the two are separate arguments
// of the same library call.
constexpr NamedValue kFilters[] = {{"none", RegionLanguageFilterNone},
                                   {"system", RegionLanguageFilterSystemLanguages},
                                   {"keyboard", RegionLanguageFilterKeyboardLanguages}};

// The names of languages and of regions in the display language, for --names
// in `context`.
Namer languageNamer(int64_t context) {
  // The context is captured by value because the returned function outlives this call and its
  // parameter.
  return [context](const std::string& code, const std::string& displayLanguage) {
    return TongwellExtensions::displayNameForLanguage(code, displayLanguage, context);
  };
}
Namer regionNamer(int64_t context) {
  return [context](const std::string& code, const std::string& displayLanguage) {
    // The final false asks for the full form of the region's name, as --names offers no short one.
    return TongwellExtensions::displayNameForRegion(code, displayLanguage, context, false);
  };
}

// A region code positional, upper-cased as it is read.
std::shared_ptr<std::string> addRegion(CommandArguments& command) {
  // Shared, because the parser writes the code after this function has returned and the action
  // reads it later still.
  auto region = std::make_shared<std::string>();
  command.add("REGION", *region, "Region code, any letter case").required().upperCased();
  return region;
}

// The subdivision code of `region` that `given` names, as "KA" or "IN-KA" in
// any letter case; an empty code stands for the whole region. A code the
// library does not know for the region is an error of use.
std::optional<std::string> subdivisionCode(const std::string& region,
                                           const std::optional<std::string>& given) {
  // An absent or blank code is handed back unchanged, before any lookup, since it asks for the
  // whole region and could never be found in the list.
  if (!given || trimmed(*given).empty()) return given;
  // Upper case matches both the region from addRegion and the codes in the known list, so "ka", "
  // KA " and "Ka" all become "KA".
  std::string code = upperCased(std::string(trimmed(*given)));
  // Removes the region and its hyphen: for region "IN", "in-ka" has become "IN-KA", and erasing 2
  // + 1 characters leaves "KA". The prefix of another region stays in place, so "US-KA" is then
  // looked up whole and is not found under "IN".
  if (code.starts_with(region + "-")) code.erase(0, region.size() + 1);
  const StringList known = regionSubdivisions(region);
  // The check keeps a mistyped code from being answered as though the subdivision merely had no
  // languages.
  if (std::find(known.begin(), known.end(), code) == known.end()) {
    // The message quotes the code as the user typed it, not the normalized one, and names the
    // command that lists the valid codes.
    throw UsageError("unknown subdivision '" + *given + "' of " + region +
                     " (the known ones: tongwell subdivisions " + region + ")");
  }
  return code;
}

constexpr Command kCommands[] = {
    {"region-languages", "The languages used in a region or in one of its subdivisions",
     [](CommandArguments& command) {
       auto region = addRegion(command);
       // Optional and not upper-cased here; subdivisionCode does that once the region is known as
       // well.
       auto subdivision =
           addOptionalString(command, "--subdivision",
                             "Subdivision code, as KA or IN-KA in any letter case (see subdivisions)");
       auto threshold =
           addNamedInteger(command, "--threshold", "Strictness", kThresholds, RegionLanguageThresholdAll);
       auto filter = addNamedInteger(command, "--filter", "Narrow to system or keyboard languages", kFilters,
                                     RegionLanguageFilterNone);
       auto names = addNamesOption(command);
       auto context = addNamesContext(command);
       // The subdivision can be checked only here, because it depends on the region and both are
       // empty during setup. A UsageError therefore leaves from the running action, before the
       // library is asked.
       return Action{[=] {
         return names->apply(
             toJson(TongwellExtensions::languagesForRegion(
                 *region, subdivisionCode(*region, subdivision->get()), threshold->value, filter->value)),
             languageNamer(context->value));
       }};
     }},
    {"keyboard-languages", "The languages for which keyboards exist",
     [](CommandArguments&) {
       // The explicit optional gives the helper the same kind of result as the commands whose list
       // can be absent.
       return noArguments([] { return std::optional<StringList>(tongwell::keyboardLanguages()); });
     }},
    {"regions-for-language", "The regions in which a language is used",
     [](CommandArguments& command) {
       auto language = std::make_shared<std::string>();
       // Unlike a region code, this identifier is not upper-cased, because the language goes to
       // the library in the user's own spelling.
       command.add("LANG", *language, "Language or locale identifier, used as given").required();
       auto threshold =
           addNamedInteger(command, "--threshold", "Strictness", kThresholds, RegionLanguageThresholdAll);
       auto names = addNamesOption(command);
       auto context = addNamesContext(command);
       return Action{[=] {
         // The answer is a list of regions, so the region namer is used although the argument was
         // a language.
         return names->apply(toJson(std::optional<StringList>(
                                 TongwellExtensions::regionsForLanguage(*language, threshold->value))),
                             regionNamer(context->value));
       }};
     }},
    {"supported-regions", "The region codes that the library offers",
     [](CommandArguments&) { return noArguments([] { return TongwellExtensions::supportedRegions(); }); }},
    {"exemplar-region", "The region that stands for a language",
     [](CommandArguments& command) {
       // The library function itself is the callback; it already takes one string and returns a
       // value that the helper can convert.
       return singleArgument(command, "LANG", "Language identifier",
                             TongwellExtensions::exemplarRegionForLanguage);
     }},
    {"continents", "The codes of the continents",
     [](CommandArguments& command) {
       auto names = addNamesOption(command);
       auto context = addNamesContext(command);
       return Action{[=] {
         // Continents are region codes too, which is why the region namer can name them.
         return names->apply(toJson(std::optional<StringList>(TongwellExtensions::availableContinents())),
                             regionNamer(context->value));
       }};
     }},
    {"containing-continent", "The continent that contains a region",
     [](CommandArguments& command) {
       auto region = addRegion(command);
       // Asks for the continent directly, whereas containing-region below stops at the nearest
       // enclosing region, which may be smaller.
       return Action{[=] { return toJson(TongwellExtensions::containingContinentOfRegion(*region)); }};
     }},
    {"containing-region", "The nearest region that contains a region",
     [](CommandArguments& command) {
       auto region = addRegion(command);
       return Action{[=] { return toJson(TongwellExtensions::containingRegionOfRegion(*region)); }};
     }},
    {"subdivisions", "The subdivision codes of a region that have languages of their own",
     [](CommandArguments& command) {
       auto region = addRegion(command);
       auto names = addNamesOption(command);
       return Action{[=] {
         // A subdivision code such as "KA" means nothing without its region, so neither of the two
         // shared namers fits. This one also takes the region from the action, which is still
         // running while apply uses the reference.
         return names->apply(toJson(std::optional<StringList>(regionSubdivisions(*region))),
                             [&](const std::string& code, const std::string& displayLanguage) {
                               return subdivisionName(*region, code, displayLanguage);
                             });
       }};
     }},
    {"top-level-domains", "The country-code top-level domains of a locale's region",
     [](CommandArguments& command) {
       auto locale = std::make_shared<std::string>();
       // The region is taken from a whole locale identifier, so this command does not go through
       // addRegion and nothing is upper-cased here.
       command.add("--locale", *locale, "Receiver locale").required();
       auto punycode = std::make_shared<bool>(false);
       command.addFlag("--punycode", *punycode, "Internationalized labels in their ASCII form");
       return Action{[=] {
         return toJson(
             TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(Locale(*locale), *punycode));
       }};
     }},
};

}  // namespace

// Callers get a view of the static table in its written order, without a copy.
std::span<const Command> regionCommands() { return kCommands; }

}  // namespace tongwell::tool
