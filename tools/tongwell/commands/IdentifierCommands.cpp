// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Commands for supported languages and identifier normalization.
#include <tongwell/LanguageIdentifiers.h>
#include <tongwell/TongwellExtensions.h>

#include "CommandHelpers.h"
#include "Naming.h"

namespace tongwell::tool {
namespace {

const CommandRegistration supportedLanguages{
    "supported-languages", "The identifiers of every supported language", [](CLI::App& command) {
      auto names = addNamesOption(command);
      auto context = addNamesContext(command);
      return Action{[=] {
        return names->apply(toJson(TongwellExtensions::supportedLanguages()),
                            [&](const std::string& code, const std::string& displayLanguage) {
                              return TongwellExtensions::displayNameForLanguage(code, displayLanguage,
                                                                                context->value);
                            });
      }};
    }};

const CommandRegistration exemplar{
    "exemplar", "A short sample of a language's script",
    eachArgument("LANG", "Language identifier", TongwellExtensions::exemplarForLanguage)};

const CommandRegistration normalize{
    "normalize", "The identifier in the form the library's tables use as keys",
    eachArgument("LANG", "Language identifier", [](const std::string& language) {
      return OptionalString(normalizedLanguageIdentifier(language));
    })};

}  // namespace
}  // namespace tongwell::tool
