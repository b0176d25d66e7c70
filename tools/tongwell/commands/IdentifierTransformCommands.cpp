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

const CommandRegistration addLikelySubtags{
    "add-likely-subtags", "An identifier expanded by its likely subtags",
    singleArgument("ID", "Locale or language identifier", [](const std::string& identifier) {
      return OptionalString(tongwell::addLikelySubtags(identifier));
    })};

const CommandRegistration minimizeSubtags{
    "minimize-subtags", "An identifier without its likely subtags, region kept",
    singleArgument("ID", "Locale or language identifier", [](const std::string& identifier) {
      return OptionalString(tongwell::minimizeSubtags(identifier));
    })};

const CommandRegistration parentLocale{
    "parent-locale", "The parent of an identifier, or root",
    singleArgument("ID", "Locale or language identifier", [](const std::string& identifier) {
      return OptionalString(tongwell::parentLocale(identifier));
    })};

const CommandRegistration baseLanguage{
    "base-language", "The base language of an identifier",
    singleArgument("LANG", "Language identifier", [](const std::string& language) {
      return TongwellExtensions::baseLanguageFromLanguage(language);
    })};

const CommandRegistration scriptCode{
    "script-code", "The likely script of an identifier",
    singleArgument("LANG", "Language identifier", [](const std::string& language) {
      return TongwellExtensions::scriptCodeFromLanguage(language);
    })};

const CommandRegistration replaceRegion{
    "replace-region", "The base language of an identifier with another region", [](CLI::App& command) {
      auto language = std::make_shared<std::string>();
      auto region = std::make_shared<std::string>();
      command.add_option("LANG", *language, "Language identifier")->required();
      command.add_option("REGION", *region, "Region code, any letter case")
          ->required()
          ->transform(kRegionCode);
      return Action{[=] { return toJson(TongwellExtensions::languageFromLanguage(*language, *region)); }};
    }};

const CommandRegistration equivalent{
    "equivalent", "Whether two locales expand to the same likely subtags", [](CLI::App& command) {
      auto receiver = std::make_shared<std::string>();
      auto other = std::make_shared<std::string>();
      command.add_option("--locale", *receiver, "The receiver locale")->required();
      command.add_option("B", *other, "The other locale")->required();
      return Action{
          [=] { return Json(TongwellExtensions::isEquivalentTo(Locale(*receiver), Locale(*other))); }};
    }};

const CommandRegistration minimizedLanguages{
    "minimized-languages", "A language list reduced to a short device list (default: the user's languages)",
    listArgument("LANG",
                 "Language identifiers, most preferred first; without any, the user's preferred languages",
                 [](const StringList& languages) {
                   // Without a list the tool answers for the user running it, from the
                   // environment and the preference files.
                   const StringList list = languages.empty() ? userLanguages() : languages;
                   return OptionalStringList(TongwellExtensions::minimizedLanguagesFromLanguages(list));
                 })};

}  // namespace
}  // namespace tongwell::tool
