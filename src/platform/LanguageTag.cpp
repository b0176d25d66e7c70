// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/LanguageTag.h"

#include <unicode/bytestream.h>
#include <unicode/strenum.h>

#include <memory>
#include <utility>

#include "platform/IcuIdentifier.h"

namespace tongwell::platform {
namespace {

constexpr std::string_view kUndetermined = "und";

// Skipping empty subtags keeps a missing script or region from leaving a doubled hyphen.
void appendSubtag(std::string& text, std::string_view subtag) {
  if (subtag.empty()) return;
  if (!text.empty()) text += '-';
  text += subtag;
}

}  // namespace

std::optional<LanguageTag> LanguageTag::parse(std::string_view identifier) {
  // Read from the text itself, because ICU's locale drops "und" and could not tell it from an
  // unwritten language.
  const bool writesUndetermined = writesUndeterminedLanguage(identifier);
  // A known locale is borrowed by pointer and parsed_ stays empty; otherwise the tag owns its
  // locale.
  if (const icu::Locale* known = knownLocale(identifier))
    return LanguageTag(known, std::nullopt, writesUndetermined);
  std::optional<icu::Locale> parsed = parsedLocale(identifier);
  if (!parsed) return std::nullopt;
  return LanguageTag(nullptr, std::move(parsed), writesUndetermined);
}

std::string LanguageTag::hyphenForm() const {
  const icu::Locale& locale = this->locale();
  const std::string_view language = this->language();
  std::string text(language.empty() ? kUndetermined : language);
  appendSubtag(text, locale.getScript());
  appendSubtag(text, locale.getCountry());
  for (std::string_view variant : variants()) appendSubtag(text, variant);
  return text;
}

std::map<std::string, std::string> LanguageTag::keywords() const {
  std::map<std::string, std::string> result;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::StringEnumeration> keywords(locale().createKeywords(status));
  if (U_FAILURE(status) || !keywords) return result;
  while (const char* key = keywords->next(nullptr, status)) {
    // A fresh string for each key, since the sink appends to it.
    std::string value;
    icu::StringByteSink<std::string> sink(&value);
    locale().getKeywordValue(key, sink, status);
    if (U_SUCCESS(status)) result.emplace(key, std::move(value));
    // A failed value costs only its own key: left in place, the failure would make next() return
    // null and end the loop early.
    status = U_ZERO_ERROR;
  }
  return result;
}

std::string_view LanguageTag::language() const {
  const std::string_view language = locale().getLanguage();
  return language.empty() && writesUndetermined_ ? kUndetermined : language;
}

// Splits at each underscore, so "A_B" gives "A" and then "B". The views point into the locale's
// own text, so those of a parsed tag must not outlive it.
std::vector<std::string_view> LanguageTag::variants() const {
  std::vector<std::string_view> result;
  std::string_view rest = locale().getVariant();
  while (!rest.empty()) {
    const size_t end = rest.find('_');
    result.push_back(rest.substr(0, end));
    // The last variant has no separator after it; npos + 1 would wrap to 0 and repeat it forever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return result;
}

std::optional<std::string_view> LanguageTag::written(const char* part) {
  if (*part == '\0') return std::nullopt;
  return part;
}

std::optional<std::string> writtenRegion(std::string_view identifier) {
  const std::optional<LanguageTag> tag = LanguageTag::parse(identifier);
  if (!tag || !tag->region()) return std::nullopt;
  // Copied, because the view may point into the local tag, which ends with this call.
  return std::string(*tag->region());
}

}  // namespace tongwell::platform
