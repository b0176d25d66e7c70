// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The user's, the system's and the device's languages, and the stored global
// preferences they fall back on.
#include <unicode/uloc.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "platform/IcuIdentifier.h"
#include "platform/IcuText.h"
#include "platform/PreferenceKeys.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool isPosixLocale(std::string_view name) {
  const std::string_view base = name.substr(0, name.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

// The script that a glibc locale modifier stands for ("sr_RS@latin").
std::string_view scriptOfModifier(std::string_view modifier) {
  if (modifier == "latin") return "Latn";
  if (modifier == "cyrillic") return "Cyrl";
  if (modifier == "devanagari") return "Deva";
  return {};
}

// A POSIX locale name ("fr_CA.UTF-8@euro") as a BCP 47 tag ("fr-CA"); absent
// for "C", "POSIX" and names that are not well formed.
std::optional<std::string> languageTagOfPosixName(std::string_view name) {
  if (isPosixLocale(name)) return std::nullopt;
  const size_t at = name.find('@');
  const std::string_view modifier = at == std::string_view::npos ? "" : name.substr(at + 1);
  std::string base(name.substr(0, name.find_first_of(".@")));
  if (const std::string_view script = scriptOfModifier(modifier); !script.empty()) {
    const size_t underscore = base.find('_');
    const size_t position = underscore == std::string::npos ? base.size() : underscore;
    base.insert(position, script);
    base.insert(position, 1, '_');
  }
  const std::string tag = replaceAll(base, '_', '-');
  if (!isIcuIdentifier(tag)) return std::nullopt;
  char buffer[kIdentifierCapacity];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), buffer, kIdentifierCapacity, &parsed, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  if (parsed != static_cast<int32_t>(tag.size()) || buffer[0] == '\0') return std::nullopt;
  char result[kIdentifierCapacity];
  const int32_t length = uloc_toLanguageTag(buffer, result, kIdentifierCapacity, /*strict=*/true, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return std::nullopt;
  return std::string(result, static_cast<size_t>(length));
}

// The languages the environment asks for, as gettext reads it: the locale of
// messages is the first set of LC_ALL, LC_MESSAGES and LANG; unless it is
// exactly "C" or "POSIX" (C.UTF-8 is a real locale here, as for glibc), the
// colon list LANGUAGE takes precedence over it.
std::vector<std::string> environmentLanguages() {
  std::string locale = environment("LC_ALL");
  if (locale.empty()) locale = environment("LC_MESSAGES");
  if (locale.empty()) locale = environment("LANG");
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};

  std::vector<std::string> names;
  const std::string list = environment("LANGUAGE");
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  if (names.empty()) names.push_back(locale);

  std::vector<std::string> result;
  std::unordered_set<std::string> seen;
  for (const std::string& name : names) {
    std::optional<std::string> tag = languageTagOfPosixName(name);
    if (tag && seen.insert(*tag).second) result.push_back(std::move(*tag));
  }
  return result;
}

}  // namespace

std::vector<std::string> RealServices::userPreferredLanguages() const {
  if (std::vector<std::string> languages = environmentLanguages(); !languages.empty()) return languages;
  // The user's own list, then the host's; an empty list at one level names
  // no language and so leaves the next one to answer.
  if (auto stored = globalDomainValue(kLanguagesKey); stored && !stored->empty()) return *stored;
  if (auto stored = globalPreferenceValue(kLanguagesKey); stored && !stored->empty()) return *stored;
  return {std::string(kBackstopLanguage)};
}

std::vector<std::string> RealServices::platformSystemLanguages() const {
  // Both levels, the user's first, as this list has always been read.
  return storedListOfUserOrHost(kSystemLanguagesKey).value_or(std::vector<std::string>());
}

std::string RealServices::platformDeviceLanguage() const {
  for (PreferenceLevel level : {PreferenceLevel::kUser, PreferenceLevel::kHost}) {
    if (auto language = storedString(level, kDeviceLanguageKey); language && !language->empty()) {
      return *language;
    }
  }
  return userPreferredLanguages().front();
}

std::optional<std::vector<std::string>> RealServices::globalDomainValue(std::string_view key) const {
  return storedList(PreferenceLevel::kUser, key);
}

std::optional<std::vector<std::string>> RealServices::globalPreferenceValue(std::string_view key) const {
  return storedList(PreferenceLevel::kHost, key);
}

}  // namespace tongwell::platform
