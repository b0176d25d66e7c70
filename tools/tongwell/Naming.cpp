#include "Naming.h"

#include <tongwell/Negotiation.h>
#include <tongwell/TongwellExtensions.h>
#include <unicode/locdspnm.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace tongwell::tool {

Json NamesOption::apply(const Json& codes, const Namer& namer) const {
  if (!names || !codes.is_array()) return codes;
  const std::string language = displayLanguage->get().value_or(usersFirstLanguage());
  Json named = Json::array();
  for (const Json& code : codes) {
    const std::optional<std::string> name = namer(code.get<std::string>(), language);
    named.push_back(Json{{"code", code}, {"name", name ? Json(*name) : Json(nullptr)}});
  }
  return named;
}

std::shared_ptr<NamesOption> addNamesOption(CLI::App& command) {
  auto holder = std::make_shared<NamesOption>();
  command.add_flag("--names", holder->names, "Each code as an object {\"code\": …, \"name\": …}");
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
  // A subdivision's Unicode identifier ("inka"), whose display name ICU gives
  // as the key-value name of the "sd" keyword.
  std::string identifier = region + code;
  std::transform(identifier.begin(), identifier.end(), identifier.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(displayLanguage, status);
  if (U_FAILURE(status)) return std::nullopt;
  const std::unique_ptr<icu::LocaleDisplayNames> names(icu::LocaleDisplayNames::createInstance(locale));
  if (!names) return std::nullopt;
  icu::UnicodeString name;
  names->keyValueDisplayName("sd", identifier.c_str(), name);
  std::string text;
  name.toUTF8String(text);
  if (text.empty() || text == identifier) return std::nullopt;
  return text;
}

std::string usersFirstLanguage() {
  const std::vector<std::string> languages = userLanguages();
  return languages.empty() ? std::string() : languages.front();
}

}  // namespace tongwell::tool
