// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Commands for spoken languages and for strings in the device language.
#include <tongwell/TongwellExtensions.h>

#include <memory>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

// Finds the spoken languages behind written ones, lists those the platform knows, and looks up a
// bundle's string in the user's language. The setup functions bind arguments to shared storage,
// and the actions read it later and return JSON. The spoken-languages command serves one language
// and many through different library calls, while available-spoken-languages passes its library
// function straight to noArguments.
constexpr Command kCommands[] = {
    {"spoken-languages", "The spoken languages of written languages",
     [](CommandArguments& command) {
       auto languages = addIdentifierList(command, "LANG", "Language identifiers");
       auto includeRegions = std::make_shared<bool>(false);
       command.addFlag("--include-region-languages", *includeRegions,
                       "Add the spoken languages of the languages of the regions named");
       return Action{[=] {
         // A single language without the region flag has a library call of its own. The flag is
         // tested as well because that call cannot take it: one language with the flag must use
         // the list call, or the flag would be ignored.
         if (languages->size() == 1 && !*includeRegions) {
           return toJson(
               OptionalStringList(TongwellExtensions::spokenLanguagesForLanguage(languages->front())));
         }
         return toJson(OptionalStringList(
             TongwellExtensions::spokenLanguagesForLanguages(*languages, *includeRegions)));
       }};
     }},
    {"available-spoken-languages", "Every spoken language of the platform's locales",
     [](CommandArguments&) { return noArguments(TongwellExtensions::availableSpokenLanguages); }},
    {"localized-string", "A string of a bundle in the user's global language",
     [](CommandArguments& command) {
       auto bundle = std::make_shared<std::string>();
       // Required, since the key is looked up in this bundle alone.
       command.add("--bundle", *bundle, "Resource directory of the bundle").required();
       auto key = std::make_shared<std::string>();
       command.add("KEY", *key, "Key of the string").required();
       return Action{[=] {
         // The bundle is opened inside the action because its directory is not known during setup.
         return toJson(TongwellExtensions::localizedStringInDeviceLanguageForKey(Bundle(*bundle), *key));
       }};
     }},
};

}  // namespace

// A view of static data, valid for as long as the program runs.
std::span<const Command> spokenLanguageCommands() { return kCommands; }

}  // namespace tongwell::tool
