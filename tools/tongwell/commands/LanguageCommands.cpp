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

const CommandRegistration globalPreferredLanguages{
    "global-preferred-languages", "The user's stored language list",
    noArguments([] { return OptionalStringList(tongwell::globalPreferredLanguages()); })};

const CommandRegistration deviceLanguage{"device-language", "The device language", noArguments([] {
                                           return OptionalString(TongwellExtensions::deviceLanguage());
                                         })};

const CommandRegistration deviceLanguages{
    "device-languages", "The languages in which the platform is localized",
    noArguments([] { return OptionalStringList(tongwell::deviceLanguages()); })};

const CommandRegistration baseSystemLanguages{
    "base-system-languages", "The base languages of the system languages",
    noArguments([] { return OptionalStringList(TongwellExtensions::baseSystemLanguages()); })};

const CommandRegistration matchedLanguages{
    "matched-languages", "The available languages that serve the preferred languages", [](CLI::App& command) {
      auto available = addListOption(command, "--available", "Available languages");
      auto preferred = addPreferredOption(command);
      return Action{[=] {
        return toJson(OptionalStringList(
            TongwellExtensions::matchedLanguagesFromAvailableLanguages(available->get(), preferred->get())));
      }};
    }};

const CommandRegistration relatedLanguages{
    "related-languages", "The related languages of a language, with its region",
    singleArgument("LANG", "Language identifier", [](const std::string& language) {
      return OptionalStringList(TongwellExtensions::relatedLanguagesForLanguage(language));
    })};

const CommandRegistration addRelatedLanguages{
    "add-related-languages", "A language list with the related languages of its members",
    listArgument("LANG", "Language identifiers", [](const StringList& languages) {
      return OptionalStringList(TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(languages));
    })};

}  // namespace
}  // namespace tongwell::tool
