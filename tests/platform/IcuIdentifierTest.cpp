// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/IcuIdentifier.h"
#include "tongwell/Locale.h"

namespace tongwell::platform {
namespace {

// ICU's own reading of a tag: the whole of it parsed, then normalized.
std::optional<std::string> icuReading(std::string tag) {
  std::replace(tag.begin(), tag.end(), '_', '-');
  char parsed[ULOC_FULLNAME_CAPACITY];
  char name[ULOC_FULLNAME_CAPACITY];
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), parsed, sizeof parsed, &length, &status);
  if (U_FAILURE(status) || length != static_cast<int32_t>(tag.size())) return std::nullopt;
  uloc_getName(parsed, name, sizeof name, &status);
  if (U_FAILURE(status)) return std::nullopt;
  return std::string(name);
}

// ICU's available locales, their expansions and the language and script of
// those, and "zxx", in both separator forms.
std::vector<std::string> knownIdentifiers() {
  std::vector<std::string> names{"zxx"};
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    char expanded[ULOC_FULLNAME_CAPACITY];
    char language[ULOC_LANG_CAPACITY];
    char script[ULOC_SCRIPT_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(uloc_getAvailable(i), expanded, sizeof expanded, &status);
    uloc_getLanguage(expanded, language, sizeof language, &status);
    uloc_getScript(expanded, script, sizeof script, &status);
    names.insert(names.end(), {uloc_getAvailable(i), expanded, std::string(language) + "_" + script});
  }
  std::vector<std::string> identifiers;
  for (std::string& name : names) {
    identifiers.push_back(name);
    std::replace(name.begin(), name.end(), '_', '-');
    identifiers.push_back(name);
  }
  return identifiers;
}

std::optional<std::string> part(int32_t (*getter)(const char*, char*, int32_t, UErrorCode*),
                                const std::string& name) {
  char buffer[ULOC_FULLNAME_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = getter(name.c_str(), buffer, sizeof buffer, &status);
  if (U_FAILURE(status) || length <= 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

// The locales kept parsed must answer exactly as parsing them would, in both
// separator forms.
TEST(KnownLocales, AnswerAsParsingDoes) {
  for (const std::string& identifier : knownIdentifiers()) {
    const std::optional<std::string> expected = icuReading(identifier);
    ASSERT_TRUE(expected) << identifier;
    const icu::Locale* known = knownLocale(identifier);
    ASSERT_NE(known, nullptr) << identifier;
    EXPECT_EQ(known->getName(), *expected) << identifier;
    EXPECT_EQ(icuIdentifier(identifier), expected) << identifier;
    for (const auto& read : {icuLocale, parsedLocale}) {
      const std::optional<icu::Locale> locale = read(identifier);
      ASSERT_TRUE(locale) << identifier;
      EXPECT_EQ(locale->getName(), *expected) << identifier;
    }
  }
}

// A Locale of a kept identifier takes its parts from the kept locale; they
// must be those that ICU reads from the identifier's name.
TEST(KnownLocales, LocaleValuesHoldTheNamesParts) {
  for (const std::string& identifier : knownIdentifiers()) {
    const std::string name = *icuReading(identifier);
    const Locale locale(identifier);
    std::string hyphenated = part(uloc_getBaseName, name).value_or(name);
    std::replace(hyphenated.begin(), hyphenated.end(), '_', '-');
    EXPECT_EQ(locale.identifier(), name) << identifier;
    EXPECT_EQ(locale.languageIdentifier(), hyphenated) << identifier;
    EXPECT_EQ(locale.languageCode(), part(uloc_getLanguage, name)) << identifier;
    EXPECT_EQ(locale.scriptCode(), part(uloc_getScript, name)) << identifier;
    EXPECT_EQ(locale.regionCode(), part(uloc_getCountry, name)) << identifier;
  }
}

TEST(KnownLocales, OtherIdentifiersAreParsed) {
  const struct {
    const char* identifier;
    std::optional<std::string> expected;
  } rows[] = {
      {"ar_EG@numbers=latn", "ar_EG@numbers=latn"},
      {"en-US-u-nu-arab", "en_US@numbers=arab"},
      {"de-CH-1996", "de_CH_1996"},
      {"en-XZ", "en_XZ"},
      {"_US", "_US"},
      {"EN-us", "en_US"},
      {"en-", std::nullopt},
      {"12", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(knownLocale(row.identifier), nullptr) << row.identifier;
    EXPECT_EQ(icuIdentifier(row.identifier), row.expected) << row.identifier;
    const std::optional<icu::Locale> locale = parsedLocale(row.identifier);
    EXPECT_EQ(locale ? std::optional<std::string>(locale->getName()) : std::nullopt, row.expected)
        << row.identifier;
  }
}

// ICU's POSIX variant written as an extension is read without ICU's table
// of extension keys; the reading must be ICU's, for every available locale's
// language, script and region and for the tags next to that form.
TEST(IcuIdentifier, PosixExtensionReadAsIcuReadsIt) {
  std::vector<std::string> tags{
      "en-US-u-va-posix",         "EN-us-U-VA-POSIX",        "en-u-va-posix",      "en-001-u-va-posix",
      "und-u-va-posix",           "und-US-u-va-posix",       "sgn-BR-u-va-posix",  "i-klingon-u-va-posix",
      "zh-min-nan-u-va-posix",    "en-US-fonipa-u-va-posix", "en-US-u-va-posixx",  "en-US-u-va-posix-nu-arab",
      "en-US-u-nu-arab-va-posix", "en--u-va-posix",          "-u-va-posix",        "u-va-posix",
      "en-US-GB-u-va-posix",      "en-Latn-Cyrl-u-va-posix", "english-u-va-posix", "e1-u-va-posix",
  };
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
    char base[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_getBaseName(uloc_getAvailable(i), base, sizeof base, &status);
    std::string tag = base;
    std::replace(tag.begin(), tag.end(), '_', '-');
    tags.push_back(tag + "-u-va-posix");
  }
  for (const std::string& tag : tags) EXPECT_EQ(icuIdentifier(tag), icuReading(tag)) << tag;
}

}  // namespace
}  // namespace tongwell::platform
