// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// tongwell::Locale: the subtags are read from ICU's parse of the identifier as
// written; likely subtags are never added.
#include "tongwell/Locale.h"

#include <unicode/uloc.h>

#include "platform/IcuIdentifier.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

using Getter = int32_t (*)(const char*, char*, int32_t, UErrorCode*);

// One part of an ICU identifier; absent when empty or when ICU fails.
std::optional<std::string> part(Getter getter, const std::string& id) {
  char buffer[platform::kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = getter(id.c_str(), buffer, platform::kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

// A part of a locale that the process keeps parsed, as `part` reads it from
// the locale's name.
std::optional<std::string> written(const char* part) {
  if (*part == '\0') return std::nullopt;
  return std::string(part);
}

// The hyphen form of an ICU base name: its separators become hyphens, and the
// empty region slot ICU writes before a variant ("fr__V000001") is left out,
// since a hyphen form has no empty subtags ("fr-V000001").
std::string hyphenForm(const std::string& name) {
  std::string form = platform::replaceAll(name, '_', '-');
  if (const size_t empty = form.find("--", 1); empty != std::string::npos) form.erase(empty, 1);
  return form;
}

}  // namespace

Locale::Locale(std::string_view identifier) : identifier_(identifier), languageIdentifier_(identifier) {
  if (const icu::Locale* known = platform::knownLocale(identifier)) {
    // Its parts are read already; the name has no keywords.
    identifier_ = known->getName();
    languageIdentifier_ = hyphenForm(known->getBaseName());
    languageCode_ = written(known->getLanguage());
    scriptCode_ = written(known->getScript());
    regionCode_ = written(known->getCountry());
    return;
  }
  const std::optional<std::string> id = platform::icuIdentifier(identifier);
  if (!id) return;
  // "und" is a written language, though ICU's names leave it out ("_US").
  const auto withLanguage = [identifier](std::string name) {
    return platform::withWrittenLanguage(std::move(name), identifier);
  };
  identifier_ = withLanguage(*id);
  if (identifier_.empty()) return;
  languageIdentifier_ = hyphenForm(withLanguage(part(uloc_getBaseName, *id).value_or(*id)));
  languageCode_ = part(uloc_getLanguage, *id);
  if (!languageCode_ && platform::writesUndeterminedLanguage(identifier)) languageCode_ = "und";
  scriptCode_ = part(uloc_getScript, *id);
  regionCode_ = part(uloc_getCountry, *id);
}

}  // namespace tongwell
