// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Date patterns and numbers, formatted by ICU for a Locale.
#include <unicode/udatpg.h>
#include <unicode/unistr.h>
#include <unicode/unum.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/FindOrBuildCache.h"
#include "platform/IcuI18n.h"
#include "platform/IcuIdentifier.h"
#include "platform/ReducedIdentifier.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// The identifier to hand ICU for a locale, with only the keywords that
// change the answer. A Locale made from text that ICU must not see falls
// back to root; never null, which would mean ICU's default.
std::string icuName(const Locale& locale, IcuDataUse use) {
  if (!icuIdentifier(locale.identifier())) return "root";
  return reducedIcuIdentifier(locale.identifier(), use);
}

struct GeneratorCloser {
  void operator()(UDateTimePatternGenerator* generator) const { icuI18n().udatpg_close(generator); }
};

struct FormatCloser {
  void operator()(UNumberFormat* format) const { icuI18n().unum_close(format); }
};

}  // namespace

std::optional<std::string> RealServices::datePatternFromTemplate(std::string_view skeleton,
                                                                 const Locale& locale) const {
  const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(skeleton);
  // fromUTF8 turns malformed bytes into U+FFFD; such a skeleton is no skeleton.
  std::string roundTrip;
  pattern.toUTF8String(roundTrip);
  if (roundTrip != skeleton) return std::nullopt;

  UErrorCode status = U_ZERO_ERROR;
  // The generator is not const-safe, so each call owns one.
  std::unique_ptr<UDateTimePatternGenerator, GeneratorCloser> generator(
      icuI18n().udatpg_open(icuName(locale, IcuDataUse::kDatePatterns).c_str(), &status));
  if (U_FAILURE(status)) return std::nullopt;
  const int32_t length = icuI18n().udatpg_getBestPattern(generator.get(), pattern.getBuffer(),
                                                         pattern.length(), nullptr, 0, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString best;
  status = U_ZERO_ERROR;
  UChar* buffer = best.getBuffer(length + 1);
  if (buffer == nullptr) return std::nullopt;
  const int32_t written = icuI18n().udatpg_getBestPattern(generator.get(), pattern.getBuffer(),
                                                          pattern.length(), buffer, length + 1, &status);
  best.releaseBuffer(U_SUCCESS(status) ? written : 0);
  if (U_FAILURE(status)) return std::nullopt;
  std::string result;
  best.toUTF8String(result);
  return result;
}

namespace {

// `value` in ICU's decimal format for the locale ICU knows as `name`,
// without grouping; absent when ICU cannot format it.
std::optional<std::string> formattedNumber(int64_t value, const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UNumberFormat, FormatCloser> format(
      icuI18n().unum_open(UNUM_DECIMAL, nullptr, 0, name.c_str(), nullptr, &status));
  if (U_FAILURE(status)) return std::nullopt;
  icuI18n().unum_setAttribute(format.get(), UNUM_GROUPING_USED, 0);
  icu::UnicodeString text;
  UChar* buffer = text.getBuffer(64);
  if (buffer == nullptr) return std::nullopt;
  const int32_t length = icuI18n().unum_formatInt64(format.get(), value, buffer, 64, nullptr, &status);
  text.releaseBuffer(U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING ? length : 0);
  if (U_FAILURE(status) || text.isEmpty()) return std::nullopt;
  std::string result;
  text.toUTF8String(result);
  return result;
}

// Opening a decimal formatter costs ICU several times the rest of a query,
// and the library formats a few sample numbers, so each text is kept by
// reduced identifier and value. A failure is answered and never kept.
constexpr size_t kKeptNumbers = 256;

}  // namespace

std::string RealServices::formatNumber(int64_t value, const Locale& locale) const {
  const std::string name = icuName(locale, IcuDataUse::kNumberFormat);
  std::string key = name;
  (key += '\0') += std::to_string(value);
  using Kept = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;
  static auto* const kept = new Kept(kKeptNumbers);
  const Kept::Handle text = kept->findOrBuild(key, [&]() -> Kept::Handle {
    std::optional<std::string> formatted = formattedNumber(value, name);
    if (!formatted) return nullptr;
    return std::make_shared<const std::string>(std::move(*formatted));
  });
  return text ? *text : std::to_string(value);
}

}  // namespace tongwell::platform
