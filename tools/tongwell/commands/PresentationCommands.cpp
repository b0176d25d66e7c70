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
std::shared_ptr<std::string> addLocale(CommandArguments& command) {
  // The string is empty until the parser writes it, after this function has returned. The parser's
  // reference and the caller's pointer must therefore mean the same shared object.
  auto locale = std::make_shared<std::string>();
  command.add("--locale", *locale, "Locale identifier of the receiver").required();
  return locale;
}

// These entries share one pattern: declare the storage, bind the options to it, and return an
// action that copies the pointers.
constexpr Command kCommands[] = {
    {"numbering-system", "The numbering system of a locale",
     [](CommandArguments& command) {
       auto locale = addLocale(command);
       return Action{
           [=] { return toJson(OptionalString(TongwellExtensions::numberingSystem(Locale(*locale)))); }};
     }},
    {"numbering-systems", "The decimal numbering systems a locale offers",
     [](CommandArguments& command) {
       auto locale = addLocale(command);
       return Action{[=] {
         // The wrapper gives toJson an optional list, the form in which this tool passes on a list
         // that may be missing.
         return toJson(OptionalStringList(TongwellExtensions::availableNumberingSystems(Locale(*locale))));
       }};
     }},
    {"numbering-sample", "A sample number written in a numbering system",
     [](CommandArguments& command) {
       // The numbering system is named by the user here, and the locale is still required because
       // the library call has it as its receiver.
       auto locale = addLocale(command);
       auto system = std::make_shared<std::string>();
       command.add("SYSTEM", *system, "Numbering system name").required();
       // False unless the flag is given, so the long sample is the default.
       auto isShort = std::make_shared<bool>(false);
       command.addFlag("--short", *isShort, "Write 123 instead of 1234567890");
       return Action{[=] {
         return toJson(OptionalString(
             TongwellExtensions::localizedStringForNumberingSystem(Locale(*locale), *system, *isShort)));
       }};
     }},
    {"day-period-position", "Where a locale writes the day period: 0 none, 1 before the hour, 2 after",
     [](CommandArguments& command) {
       auto locale = addLocale(command);
       // The position is a plain number that is present for any locale, 0 standing for none, so it
       // becomes JSON directly and needs no optional wrapper.
       return Action{
           [=] { return Json(TongwellExtensions::positionOfDayPeriodInFormattedTime(Locale(*locale))); }};
     }},
    {"abbreviations", "Short abbreviations of languages",
     [](CommandArguments& command) {
       auto languages = addIdentifierList(command, "LANG", "Language identifiers");
       // The whole list goes to the library in one call because this choice depends on the other
       // languages in it: a pair is shortened only where that stays unambiguous among them.
       auto minimize = std::make_shared<bool>(false);
       command.addFlag("--minimize-variants", *minimize,
                       "Shorten regional pairs that are unambiguous in the list");
       return Action{[=] {
         return toJson(
             OptionalStringList(TongwellExtensions::abbreviationsForLanguages(*languages, *minimize)));
       }};
     }},
};

}  // namespace

// The table is static, so the returned view remains usable for the life of the program.
std::span<const Command> presentationCommands() { return kCommands; }

}  // namespace tongwell::tool
