// The country-code top-level domains of a locale's region, optionally with
// internationalized labels in their ASCII-compatible ("xn--") form.
#include <unicode/locid.h>
#include <unicode/uidna.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>

#include "data/CountryCodeTopLevelDomains.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

// Labels are converted in fixed buffers; the table's labels are far shorter.
constexpr int32_t kLabelCapacity = 1024;

// Full, locale-independent lower-casing, so that the result does not depend
// on the process's locale.
std::string lowerCased(const std::string& text) {
  // ASCII letters lower-case alike either way; region codes are ASCII.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return result;
  }
  std::string result;
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
  return result;
}

// The UTS #46 ASCII form of `label`, or the label as stored when it needs no
// conversion or cannot be converted. Each label gets a converter of its own,
// closed whatever the outcome.
std::string asciiLabel(std::string_view label) {
  const icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(label.data(), static_cast<int32_t>(label.size())));
  // Only the first code unit decides: a label that starts in ASCII is taken as it is.
  if (unicode.isEmpty() || unicode.charAt(0) < 0x80) return std::string(label);

  UChar source[kLabelCapacity];
  const int32_t sourceLength = std::min(unicode.length(), kLabelCapacity);
  unicode.extract(0, sourceLength, source);

  std::string result(label);
  UErrorCode status = U_ZERO_ERROR;
  UIDNA* converter = uidna_openUTS46(UIDNA_DEFAULT, &status);
  // A warning counts as a failed open here.
  if (converter != nullptr && status == U_ZERO_ERROR) {
    UChar destination[kLabelCapacity];
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t length =
        uidna_labelToASCII(converter, source, sourceLength, destination, kLabelCapacity, &info, &status);
    if (length > 0 && length <= kLabelCapacity) {
      result.clear();
      icu::UnicodeString(destination, length).toUTF8String(result);
    }
  }
  if (converter != nullptr) uidna_close(converter);
  return result;
}

}  // namespace

OptionalStringList TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(const Locale& receiver,
                                                                               bool punycode) {
  if (!receiver.regionCode()) return std::nullopt;
  const auto labels = data::findCountryCodeTopLevelDomains(lowerCased(*receiver.regionCode()));
  if (!labels) return std::nullopt;
  StringList result;
  result.reserve(labels->size());
  for (std::string_view label : *labels) result.push_back(punycode ? asciiLabel(label) : std::string(label));
  return result;
}

}  // namespace tongwell
