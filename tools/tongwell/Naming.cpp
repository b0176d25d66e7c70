// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Naming.h"

#include <tongwell/LanguageChoices.h>
#include <tongwell/Negotiation.h>
#include <tongwell/TongwellExtensions.h>

#include <memory>

namespace tongwell::tool {

// Adds names to a list of codes when --names was given. addNamesOption ties both options to one
// shared NamesOption; once the arguments are parsed, apply reads them from there and asks the
// Namer it is handed, a function of the form of languageName or regionName, for each code in turn.
Json NamesOption::apply(const Json& codes, const Namer& namer) const {
  if (!names || !codes.is_array()) return codes;
  const std::string language = displayLanguage->get().value_or(usersFirstLanguage());
  Json named = Json::array();
  for (const Json& code : codes) {
    const std::optional<std::string> name = namer(code.get<std::string>(), language);
    // A code without a name keeps its place, as {"code": "xx", "name": null}.
    named.push_back(Json{{"code", code}, {"name", name ? Json(*name) : Json(nullptr)}});
  }
  return named;
}

std::shared_ptr<NamesOption> addNamesOption(CommandArguments& command) {
  auto holder = std::make_shared<NamesOption>();
  command.addFlag("--names", holder->names, "Each code as an object {\"code\": …, \"name\": …}");
  holder->displayLanguage = addOptionalString(command, "--display-language",
                                              "Language of the names of --names (default: the user's first)");
  return holder;
}

std::optional<std::string> languageName(const std::string& code, const std::string& displayLanguage) {
  return TongwellExtensions::displayNameForLanguage(code, displayLanguage, 0);
}

std::optional<std::string> regionName(const std::string& code, const std::string& displayLanguage) {
  return TongwellExtensions::displayNameForRegion(code, displayLanguage, 0, false);
}

std::optional<std::string> subdivisionName(const std::string& region, const std::string& code,
                                           const std::string& displayLanguage) {
  // The qualification is needed: unqualified, the call would find this function and recurse
  // without end.
  return tongwell::subdivisionName(region, code, displayLanguage);
}

std::string usersFirstLanguage() {
  const std::vector<std::string> languages = userLanguages();
  // No languages gives an empty string, as front() needs an element.
  return languages.empty() ? std::string() : languages.front();
}

}  // namespace tongwell::tool
