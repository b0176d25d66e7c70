// Commands for supported languages and identifier normalization.
#include <tongwell/TongwellExtensions.h>

#include "CommandHelpers.h"
#include "identifiers/Normalization.h"

namespace tongwell::tool {
namespace {

const CommandRegistration supportedLanguages{"supported-languages",
                                             "The identifiers of every supported language",
                                             noArguments(TongwellExtensions::supportedLanguages)};

const CommandRegistration exemplar{
    "exemplar", "A short sample of a language's script",
    singleArgument("LANG", "Language identifier", TongwellExtensions::exemplarForLanguage)};

const CommandRegistration normalize{
    "normalize", "The identifier in the form the library's tables use as keys",
    singleArgument("LANG", "Language identifier", internal::normalizedLanguageIdentifierFromString)};

}  // namespace
}  // namespace tongwell::tool
