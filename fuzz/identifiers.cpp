// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Identifier operations on arbitrary text: normalization, exemplars, locale
// values and the platform's identifier services beneath them, likely
// subtags, base languages, scripts, region replacement and equivalence.
//
// Input: the first byte selects the threshold of the share queries; the
// first line is the identifier, the second (if any) a region or a second
// identifier. Every operation must answer its fallback, never crash.
#include <tongwell/TongwellExtensions.h>

#include <cstring>

#include "FuzzSupport.h"
#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "platform/Services.h"

namespace {

using namespace tongwell;

// The two-call form of the share queries: count, then fill exactly that many.
void shareQueries(const std::string& text, double minimumShare) {
  const platform::Services& services = platform::services();
  platform::Status status = platform::kSuccess;
  // With a null buffer and capacity 0 the call can only report how many entries there are. That
  // count sizes the vector for the second call, which must pass the same text and minimum share.
  const int32_t count = services.regionLanguageShares(text.c_str(), minimumShare, nullptr, 0, &status);
  if (!platform::failed(status) && count > 0) {
    std::vector<platform::LanguageShare> entries(static_cast<size_t>(count));
    services.regionLanguageShares(text.c_str(), minimumShare, entries.data(), count, &status);
    // The code is a fixed-size array inside the entry, so a terminator must lie within its bounds
    // before it can be read as a C string.
    for (const auto& entry : entries)
      TONGWELL_FUZZ_CHECK(memchr(entry.language, '\0', sizeof entry.language));
  }
  // Reset before the second pair of calls, or a failure left by the language query could be taken
  // for one of the region query.
  status = platform::kSuccess;
  const int32_t regions = services.languageRegionShares(text.c_str(), minimumShare, nullptr, 0, &status);
  if (!platform::failed(status) && regions > 0) {
    std::vector<platform::RegionShare> entries(static_cast<size_t>(regions));
    services.languageRegionShares(text.c_str(), minimumShare, entries.data(), regions, &status);
    for (const auto& entry : entries) TONGWELL_FUZZ_CHECK(memchr(entry.region, '\0', sizeof entry.region));
  }
}

// Splits the identifier into components, joins them and splits the joined text again, so the
// second split works on the platform's own output. Those results are dropped: arbitrary text need
// not survive the round trip unchanged.
void platformServices(const std::string& text) {
  const platform::Services& services = platform::services();
  services.canonicalLanguageIdentifier(text);
  const platform::Components components = services.componentsFromIdentifier(text);
  const std::string joined = services.identifierFromComponents(components);
  services.componentsFromIdentifier(joined);

  char parent[platform::kIdentifierCapacity];
  platform::Status status = platform::kSuccess;
  const int32_t length = services.parentLocaleIdentifier(text.c_str(), parent, sizeof parent, &status);
  if (!platform::failed(status)) {
    // The length leaves out the terminator, so it must stay strictly below the capacity. This
    // check comes first because the next one uses the length as an index into the buffer.
    TONGWELL_FUZZ_CHECK(length >= 0 && length < platform::kIdentifierCapacity);
    TONGWELL_FUZZ_CHECK(parent[length] == '\0');
  }
}

// Builds a second locale from the identifier that the first one reports. A region code may be
// absent, but one that is present must have text.
void localeValue(const std::string& text) {
  const Locale locale(text);
  const Locale again(locale.identifier());
  (void)again.languageIdentifier();
  if (locale.regionCode()) TONGWELL_FUZZ_CHECK(!locale.regionCode()->empty());
}

// Any text, even empty, must give a value from both operations; only an absent identifier gives an
// absent result. The check on the added form must precede its dereference below, where it is
// minimized in turn.
void likelySubtags(const std::string& text) {
  const OptionalString added = internal::addLikelySubtagsForLocaleIdentifier(text);
  TONGWELL_FUZZ_CHECK(added.has_value());
  const OptionalString minimized = internal::minimizeSubtagsForLocaleIdentifier(text);
  TONGWELL_FUZZ_CHECK(minimized.has_value());
  internal::minimizeSubtagsForLocaleIdentifier(*added);
  TONGWELL_FUZZ_CHECK(!internal::parentLocaleIdentifierForIdentifier(text).empty());
  TONGWELL_FUZZ_CHECK(!internal::addLikelySubtagsForLocaleIdentifier(std::nullopt));
}

void transforms(const std::string& text, const std::string& other) {
  const OptionalString base = TongwellExtensions::baseLanguageFromLanguage(text);
  TONGWELL_FUZZ_CHECK(base.has_value());
  if (text.empty()) TONGWELL_FUZZ_CHECK(*base == text);
  const OptionalString script = TongwellExtensions::scriptCodeFromLanguage(text);
  if (text.empty()) TONGWELL_FUZZ_CHECK(!script);
  const OptionalString replaced = TongwellExtensions::languageFromLanguage(text, other);
  TONGWELL_FUZZ_CHECK(replaced.has_value());
  // An empty string on either side leaves the language as it was: "en" with "" stays "en", and ""
  // with "FR" stays "". An absent region does the same.
  if (text.empty() || other.empty()) TONGWELL_FUZZ_CHECK(*replaced == text);
  TONGWELL_FUZZ_CHECK(TongwellExtensions::languageFromLanguage(text, std::nullopt) == text);
  const Locale receiver(text);
  TONGWELL_FUZZ_CHECK(TongwellExtensions::isEquivalentTo(receiver, receiver));
  // Two arbitrary locales may or may not be equivalent, so only the comparison of a locale with
  // itself has a known answer.
  TongwellExtensions::isEquivalentTo(receiver, Locale(other));
  TONGWELL_FUZZ_CHECK(!TongwellExtensions::baseLanguageFromLanguage(std::nullopt));
  TONGWELL_FUZZ_CHECK(!TongwellExtensions::scriptCodeFromLanguage(std::nullopt));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tongwell::fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const std::vector<std::string> fields = fuzz::lines(fuzz::asText(data, size), 2);
  const std::string first = fields.empty() ? std::string() : fields[0];
  const std::string second = fields.size() > 1 ? fields[1] : std::string();
  // The whole input, line feeds included, is an identifier too.
  const std::string whole(fuzz::asText(data, size));

  for (const std::string* text : {&first, &whole}) {
    const OptionalString normalized = internal::normalizedLanguageIdentifierFromString(*text);
    TONGWELL_FUZZ_CHECK(normalized.has_value());
    internal::normalizedLanguageIdentifierFromString(*normalized);
    const OptionalString exemplar = TongwellExtensions::exemplarForLanguage(*text);
    if (exemplar) TONGWELL_FUZZ_CHECK(!exemplar->empty());
    localeValue(*text);
    platformServices(*text);
    likelySubtags(*text);
    transforms(*text, second);
  }
  // Three bits give 0 to 7, so the threshold runs from 0 to 1.4 in steps of 0.2: 3 becomes 0.6,
  // while 6 and 7 ask for more than a whole share.
  shareQueries(first, static_cast<double>(selector.integer(0, 3, 0)) / 5.0);
  TONGWELL_FUZZ_CHECK(!internal::normalizedLanguageIdentifierFromString(std::nullopt));
  return 0;
}
