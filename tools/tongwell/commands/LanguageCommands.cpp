// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The user's, device and system languages, language matching and related
// languages.
#include <tongwell/DeviceLanguages.h>
#include <tongwell/TongwellExtensions.h>

#include "Arguments.h"
#include "CommandHelpers.h"
#include "PreferredLanguages.h"

namespace tongwell::tool {
namespace {

// Answers questions about the user's, device and system languages by passing them to the library
// and returning JSON. An entry of the table pairs a command name and its help text with a setup
// function that declares the arguments and returns the action to run once they are read. The
// helpers noArguments, singleArgument and listArgument build that action around one library call;
// matched-languages, which reads two options, builds its own. languageCommands() hands the table
// to the rest of the tool.
constexpr Command kCommands[] = {
    {"global-preferred-languages", "The user's stored language list",
     [](CommandArguments&) {
       return noArguments([] { return OptionalStringList(tongwell::globalPreferredLanguages()); });
     }},
    {"device-language", "The device language",
     [](CommandArguments&) {
       return noArguments([] { return OptionalString(TongwellExtensions::deviceLanguage()); });
     }},
    {"device-languages", "The languages in which the platform is localized",
     [](CommandArguments&) {
       return noArguments([] { return OptionalStringList(tongwell::deviceLanguages()); });
     }},
    {"base-system-languages", "The base languages of the system languages",
     [](CommandArguments&) {
       return noArguments([] { return OptionalStringList(TongwellExtensions::baseSystemLanguages()); });
     }},
    {"matched-languages", "The available languages that serve the preferred languages",
     [](CommandArguments& command) {
       // Setup runs before the arguments are read, so these handles have no answer yet; their
       // get() belongs inside the action.
       auto available = addListOption(command, "--available", "Available languages");
       auto preferred = addPreferredOption(command);
       // The handles are captured by copy because the action runs after this setup function has
       // returned and its locals are gone.
       return Action{[=] {
         return toJson(OptionalStringList(
             TongwellExtensions::matchedLanguagesFromAvailableLanguages(available->get(), preferred->get())));
       }};
     }},
    {"related-languages", "The related languages of a language, with its region",
     [](CommandArguments& command) {
       return singleArgument(command, "LANG", "Language identifier", [](const std::string& language) {
         return OptionalStringList(TongwellExtensions::relatedLanguagesForLanguage(language));
       });
     }},
    {"add-related-languages", "A language list with the related languages of its members",
     [](CommandArguments& command) {
       return listArgument(command, "LANG", "Language identifiers", [](const StringList& languages) {
         return OptionalStringList(
             TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(languages));
       });
     }},
};

}  // namespace

// The span only points at the table, which has static storage, so it stays valid after the return.
std::span<const Command> languageCommands() { return kCommands; }

}  // namespace tongwell::tool
