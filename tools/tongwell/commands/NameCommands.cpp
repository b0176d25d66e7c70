// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// language-name and region-name: display names of languages and regions.
#include <tongwell/DisplayNames.h>
#include <tongwell/TongwellExtensions.h>

#include <memory>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

// Turns language codes and region codes into display names, one name per identifier given. Both
// commands store their identifiers in a shared vector, add the same pair of display language
// options, and return an action that eachIdentifier applies to the identifiers in turn. In the
// action a receiver locale decides first; without one the display language, which may be absent,
// is passed on. Language names have one more path, taken when a length is asked for, while region
// names know just a short form.
constexpr NamedValue kLengths[] = {
    {"full", DisplayNameLengthFull}, {"short", DisplayNameLengthShort}, {"narrow", DisplayNameLengthNarrow}};

// --display-language and --locale, of which one names the display language.
struct DisplayLanguageOptions {
  // Its get() is empty when the option is not given, and that absence is handed to the library as
  // it is.
  std::shared_ptr<OptionalOption> displayLanguage;
  std::shared_ptr<OptionalOption> locale;
};

// Both naming commands call this, so the two options exist and exclude each other in the same way
// for languages and regions.
DisplayLanguageOptions addDisplayLanguageOptions(CommandArguments& command) {
  DisplayLanguageOptions options;
  options.displayLanguage =
      addOptionalString(command, "--display-language",
                        "Display language (default: the user's first language, also when empty)");
  options.locale =
      addOptionalString(command, "--locale", "Receiver locale, whose language is the display language");
  // The actions test the locale first and would silently ignore a display language given beside
  // it, so the pair is refused while the arguments are read.
  options.locale->option.excludes(options.displayLanguage->option);
  return options;
}

constexpr Command kCommands[] = {
    {"language-name", "The name of a language in a display language",
     [](CommandArguments& command) {
       // The parser fills this vector after setup has returned. Shared ownership keeps it alive
       // for as long as the action holds its copy of the pointer.
       auto languages = std::make_shared<std::vector<std::string>>();
       command.add("LANG", *languages, "Language identifier; several give a list of names").required();
       const auto display = addDisplayLanguageOptions(command);
       auto context =
           addNamedInteger(command, "--context", "Where the name stands", displayNameContexts(), 0);
       auto length =
           addNamedInteger(command, "--length", "Length of the name", kLengths, DisplayNameLengthFull);
       return Action{[=] {
         return eachIdentifier(*languages, [&](const std::string& language) {
           // The locale path comes first and takes both context and length, so an explicit
           // --length is honoured here too and need not be tested before it.
           if (auto receiver = display.locale->get()) {
             return toJson(TongwellExtensions::localizedStringForLanguage(Locale(*receiver), language,
                                                                          context->value, length->value));
           }
           // This asks whether --length was written, not what it holds: "--length full" takes this
           // path although full is also the default, and leaving the option out goes on to the
           // call below.
           if (length->option.count() > 0) {
             return toJson(OptionalString(languageDisplayName(
                 language, display.displayLanguage->get().value_or(""), context->value, length->value)));
           }
           // This call has no length parameter, so it may be reached only when no length was asked
           // for; otherwise the request would be lost.
           return toJson(TongwellExtensions::displayNameForLanguage(language, display.displayLanguage->get(),
                                                                    context->value));
         });
       }};
     }},
    {"region-name", "The name of a region in a display language",
     [](CommandArguments& command) {
       auto regions = std::make_shared<std::vector<std::string>>();
       // Codes are upper-cased as they are read, so "de" reaches the library as "DE" on both paths
       // below.
       command.add("REGION", *regions, "Region code, any letter case; several give a list of names")
           .required()
           .upperCased();
       const auto display = addDisplayLanguageOptions(command);
       auto context =
           addNamedInteger(command, "--context", "Where the name stands", displayNameContexts(), 0);
       // Both region calls take a yes or no for the short form, so one flag is enough and no
       // separate path for a length is needed.
       auto isShort = std::make_shared<bool>(false);
       command.addFlag("--short", *isShort, "The short form of the name");
       return Action{[=] {
         return eachIdentifier(*regions, [&](const std::string& region) {
           if (auto receiver = display.locale->get()) {
             return toJson(TongwellExtensions::localizedStringForRegion(Locale(*receiver), region,
                                                                        context->value, *isShort));
           }
           return toJson(TongwellExtensions::displayNameForRegion(region, display.displayLanguage->get(),
                                                                  context->value, *isShort));
         });
       }};
     }},
};

}  // namespace

std::span<const Command> nameCommands() { return kCommands; }

}  // namespace tongwell::tool
