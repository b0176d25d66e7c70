// language-name and region-name: display names of languages and regions.
#include <tongwell/TongwellExtensions.h>

#include <memory>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"
#include "names/LanguageDisplayNames.h"

namespace tongwell::tool {
namespace {

const CommandRegistration languageName{
    "language-name", "The name of a language in a display language", [](CLI::App& command) {
      auto language = std::make_shared<std::string>();
      command.add_option("LANG", *language, "Language identifier")->required();
      auto displayLanguage = addOptionalString(command, "--display-language", "Display language");
      auto locale =
          addOptionalString(command, "--locale", "Receiver locale, whose language is the display language");
      locale->option->excludes(displayLanguage->option);
      auto context = addNamedInteger(command, "--context", "Display-name context", {}, 0);
      auto length = addNamedInteger(command, "--length", "Length code", {}, 0);
      CLI::Option* lengthOption = command.get_option("--length");
      return Action{[=] {
        if (auto receiver = locale->get()) {
          return toJson(TongwellExtensions::localizedStringForLanguage(Locale(*receiver), *language,
                                                                       context->value, length->value));
        }
        if (lengthOption->count() > 0) {
          return toJson(internal::displayNameForLanguage(*language, displayLanguage->get(), context->value,
                                                         length->value));
        }
        return toJson(
            TongwellExtensions::displayNameForLanguage(*language, displayLanguage->get(), context->value));
      }};
    }};

const CommandRegistration regionName{
    "region-name", "The name of a region in a display language", [](CLI::App& command) {
      auto region = std::make_shared<std::string>();
      command.add_option("REGION", *region, "Region code")->required();
      auto displayLanguage = addOptionalString(command, "--display-language", "Display language");
      auto locale =
          addOptionalString(command, "--locale", "Receiver locale, whose language is the display language");
      locale->option->excludes(displayLanguage->option);
      auto context = addNamedInteger(command, "--context", "Display-name context", {}, 0);
      auto isShort = std::make_shared<bool>(false);
      command.add_flag("--short", *isShort, "The short form of the name");
      return Action{[=] {
        if (auto receiver = locale->get()) {
          return toJson(TongwellExtensions::localizedStringForRegion(Locale(*receiver), *region,
                                                                     context->value, *isShort));
        }
        return toJson(TongwellExtensions::displayNameForRegion(*region, displayLanguage->get(),
                                                               context->value, *isShort));
      }};
    }};

}  // namespace
}  // namespace tongwell::tool
