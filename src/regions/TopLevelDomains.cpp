// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The country-code top-level domains of a locale's region, optionally with
// internationalized labels in their ASCII-compatible ("xn--") form.
#include "regions/TopLevelDomains.h"

#include <unicode/idna.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/CountryCodeTopLevelDomains.h"
#include "platform/Ascii.h"

namespace tongwell {
namespace {

// Full, locale-independent lower-casing, so that the result does not depend
// on the process's locale.
std::string lowerCased(const std::string& text) {
  // ASCII letters lower-case alike either way; region codes are ASCII.
  if (platform::ascii::all(text, [](unsigned char c) { return c < 0x80; }))
    return platform::ascii::lowerCased(text);
  std::string result;
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
  return result;
}

// The UTS #46 converter, immutable once built and shared by every thread;
// absent when ICU cannot build it.
const icu::IDNA* labelConverter() {
  static const std::unique_ptr<icu::IDNA> converter = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::IDNA> built(icu::IDNA::createUTS46Instance(UIDNA_DEFAULT, status));
    return U_SUCCESS(status) ? std::move(built) : nullptr;
  }();
  return converter.get();
}

// The UTS #46 ASCII form of `label`, or the label as stored when it needs no
// conversion or cannot be converted whole: a failure or any conversion error
// keeps the stored label rather than a partial one.
std::string asciiLabel(std::string_view label) {
  const icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(label.data(), static_cast<int32_t>(label.size())));
  // Only the first code unit decides: a label that starts in ASCII is taken as it is.
  if (unicode.isEmpty() || unicode.charAt(0) < 0x80) return std::string(label);
  const icu::IDNA* converter = labelConverter();
  if (converter == nullptr) return std::string(label);
  UErrorCode status = U_ZERO_ERROR;
  icu::IDNAInfo info;
  icu::UnicodeString ascii;
  converter->labelToASCII(unicode, ascii, info, status);
  if (U_FAILURE(status) || info.hasErrors() || ascii.isEmpty()) return std::string(label);
  std::string result;
  ascii.toUTF8String(result);
  return result;
}

}  // namespace

namespace internal {

OptionalStringList countryCodeTopLevelDomainsUsingPunycode(const Locale& receiver, bool punycode) {
  if (!receiver.regionCode()) return std::nullopt;
  const auto labels = data::findCountryCodeTopLevelDomains(lowerCased(*receiver.regionCode()));
  if (!labels) return std::nullopt;
  StringList result;
  result.reserve(labels->size());
  for (std::string_view label : *labels) result.push_back(punycode ? asciiLabel(label) : std::string(label));
  return result;
}

}  // namespace internal
}  // namespace tongwell
