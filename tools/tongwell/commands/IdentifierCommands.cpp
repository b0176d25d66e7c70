// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Commands for supported languages and identifier normalization.
#include <tongwell/LanguageIdentifiers.h>
#include <tongwell/TongwellExtensions.h>

#include "CommandHelpers.h"
#include "Naming.h"

namespace tongwell::tool {
namespace {

// Defines the commands that list the supported languages, show a sample of a script and normalize
// identifiers. Each entry's lambda declares the command's arguments and returns the Action that
// computes the answer, so option values are read when the Action runs, not when the arguments are
// declared.
constexpr Command kCommands[] = {
    {"supported-languages", "The identifiers of every supported language",
     [](CommandArguments& command) {
       auto names = addNamesOption(command);
       auto context = addNamesContext(command);
       return Action{[=] {
         return names->apply(toJson(TongwellExtensions::supportedLanguages()),
                             [&](const std::string& code, const std::string& displayLanguage) {
                               // The callback captures by reference, so it must not be kept beyond
                               // this run of the action.
                               return TongwellExtensions::displayNameForLanguage(code, displayLanguage,
                                                                                 context->value);
                             });
       }};
     }},
    {"exemplar", "A short sample of a language's script",
     [](CommandArguments& command) {
       return eachArgument(command, "LANG", "Language identifier", TongwellExtensions::exemplarForLanguage);
     }},
    {"normalize", "The identifier in the form the library's tables use as keys",
     [](CommandArguments& command) {
       return eachArgument(command, "LANG", "Language identifier", [](const std::string& language) {
         return OptionalString(normalizedLanguageIdentifier(language));
       });
     }},
};

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const Command> identifierCommands() { return kCommands; }

}  // namespace tongwell::tool
