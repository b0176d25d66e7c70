// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Commands for locale presentation data: numbering systems, the day-period
// position and language abbreviations.
#include <tongwell/TongwellExtensions.h>

#include <memory>
#include <string>
#include <vector>

#include "Arguments.h"
#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

// The receiver of a locale-level command.
std::shared_ptr<std::string> addLocale(CLI::App& command) {
  auto locale = std::make_shared<std::string>();
  command.add_option("--locale", *locale, "Locale identifier of the receiver")->required();
  return locale;
}

const CommandRegistration numberingSystem{
    "numbering-system", "The numbering system of a locale", [](CLI::App& command) {
      auto locale = addLocale(command);
      return Action{
          [=] { return toJson(OptionalString(TongwellExtensions::numberingSystem(Locale(*locale)))); }};
    }};

const CommandRegistration numberingSystems{
    "numbering-systems", "The decimal numbering systems a locale offers", [](CLI::App& command) {
      auto locale = addLocale(command);
      return Action{[=] {
        return toJson(OptionalStringList(TongwellExtensions::availableNumberingSystems(Locale(*locale))));
      }};
    }};

const CommandRegistration numberingSample{
    "numbering-sample", "A sample number written in a numbering system", [](CLI::App& command) {
      auto locale = addLocale(command);
      auto system = std::make_shared<std::string>();
      command.add_option("SYSTEM", *system, "Numbering system name")->required();
      auto isShort = std::make_shared<bool>(false);
      command.add_flag("--short", *isShort, "Write 123 instead of 1234567890");
      return Action{[=] {
        return toJson(OptionalString(
            TongwellExtensions::localizedStringForNumberingSystem(Locale(*locale), *system, *isShort)));
      }};
    }};

const CommandRegistration dayPeriodPosition{
    "day-period-position", "Where a locale writes the day period: 0 none, 1 before the hour, 2 after",
    [](CLI::App& command) {
      auto locale = addLocale(command);
      return Action{
          [=] { return Json(TongwellExtensions::positionOfDayPeriodInFormattedTime(Locale(*locale))); }};
    }};

const CommandRegistration abbreviations{
    "abbreviations", "Short abbreviations of languages", [](CLI::App& command) {
      auto languages = addIdentifierList(command, "LANG", "Language identifiers");
      auto minimize = std::make_shared<bool>(false);
      command.add_flag("--minimize-variants", *minimize,
                       "Shorten regional pairs that are unambiguous in the list");
      return Action{[=] {
        return toJson(
            OptionalStringList(TongwellExtensions::abbreviationsForLanguages(*languages, *minimize)));
      }};
    }};

}  // namespace
}  // namespace tongwell::tool
