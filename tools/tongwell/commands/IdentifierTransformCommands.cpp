// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Likely subtags, parents, base languages, scripts, region replacement,
// locale equivalence and minimized language lists.
#include <tongwell/LanguageIdentifiers.h>
#include <tongwell/Negotiation.h>
#include <tongwell/TongwellExtensions.h>

#include <memory>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

// Defines the commands that derive one identifier from another, compare two locales or shorten a
// language list. Each entry's lambda declares its arguments and returns an Action. Commands with
// one identifier leave reading it to singleArgument() and supply just the conversion; those with
// two hold both strings themselves and build their own Action. Results are given as optionals or
// JSON values, so an absent one can be answered as null.
constexpr Command kCommands[] = {
    {"add-likely-subtags", "An identifier expanded by its likely subtags",
     [](CommandArguments& command) {
       return singleArgument(command, "ID", "Locale or language identifier",
                             [](const std::string& identifier) {
                               // The wrapper gives the lambda an optional result, the same form
                               // that the optional answers of other commands have.
                               return OptionalString(tongwell::addLikelySubtags(identifier));
                             });
     }},
    {"minimize-subtags", "An identifier without its likely subtags, region kept",
     [](CommandArguments& command) {
       return singleArgument(command, "ID", "Locale or language identifier",
                             [](const std::string& identifier) {
                               return OptionalString(tongwell::minimizeSubtags(identifier));
                             });
     }},
    {"parent-locale", "The parent of an identifier, or root",
     [](CommandArguments& command) {
       return singleArgument(
           command, "ID", "Locale or language identifier",
           [](const std::string& identifier) { return OptionalString(tongwell::parentLocale(identifier)); });
     }},
    {"base-language", "The base language of an identifier",
     [](CommandArguments& command) {
       return singleArgument(command, "LANG", "Language identifier", [](const std::string& language) {
         return TongwellExtensions::baseLanguageFromLanguage(language);
       });
     }},
    {"script-code", "The likely script of an identifier",
     [](CommandArguments& command) {
       return singleArgument(command, "LANG", "Language identifier", [](const std::string& language) {
         return TongwellExtensions::scriptCodeFromLanguage(language);
       });
     }},
    {"replace-region", "The base language of an identifier with another region",
     [](CommandArguments& command) {
       // Parsing writes to these strings after this lambda has returned, so they are shared with
       // the Action and not local variables.
       auto language = std::make_shared<std::string>();
       auto region = std::make_shared<std::string>();
       command.add("LANG", *language, "Language identifier").required();
       // The region is upper-cased while arguments are read, so "ch" reaches the library as "CH";
       // the language is passed on as typed.
       command.add("REGION", *region, "Region code, any letter case").required().upperCased();
       return Action{[=] { return toJson(TongwellExtensions::languageFromLanguage(*language, *region)); }};
     }},
    {"equivalent", "Whether two locales expand to the same likely subtags",
     [](CommandArguments& command) {
       auto receiver = std::make_shared<std::string>();
       auto other = std::make_shared<std::string>();
       // One locale is a named option and the other an operand, which keeps their roles apart
       // whatever their order on the command line. Both are required.
       command.add("--locale", *receiver, "The receiver locale").required();
       command.add("B", *other, "The other locale").required();
       // The Locale objects are built when the action runs, from the strings parsed by then. The
       // answer is a plain true or false, so it is never null.
       return Action{
           [=] { return Json(TongwellExtensions::isEquivalentTo(Locale(*receiver), Locale(*other))); }};
     }},
    {"minimized-languages", "A language list reduced to a short device list (default: the user's languages)",
     [](CommandArguments& command) {
       return listArgument(
           command, "LANG",
           "Language identifiers, most preferred first; without any, the user's preferred languages",
           [](const StringList& languages) {
             // Without a list the tool answers for the user running it, from the
             // environment and the preference files.
             const StringList list = languages.empty() ? userLanguages() : languages;
             // The fallback has already been applied, so the library sees an empty list only when
             // userLanguages() gives none.
             return OptionalStringList(TongwellExtensions::minimizedLanguagesFromLanguages(list));
           });
     }},
};

}  // namespace

// The span refers to the static table, so callers may keep it for the whole run without copying
// the entries.
std::span<const Command> identifierTransformCommands() { return kCommands; }

}  // namespace tongwell::tool
