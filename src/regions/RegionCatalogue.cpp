// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "regions/RegionCatalogue.h"

#include <unicode/uenum.h>
#include <unicode/uregion.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "identifiers/LikelySubtags.h"
#include "platform/Ascii.h"
#include "platform/Facilities.h"
#include "platform/IcuI18n.h"
#include "platform/IcuText.h"
#include "platform/Services.h"
#include "platform/Shares.h"
#include "regions/RegionLanguages.h"
#include "tongwell/Locale.h"

namespace tongwell {
namespace internal {
namespace {

// Regions that the library does not offer, although the platform lists them.
constexpr std::array<std::string_view, 2> kExcludedRegions = {"SY", "KP"};

// ICU indexes its tables by region type, so only its own values may reach it;
// no region has a type outside them.
bool isRegionType(int32_t type) { return type >= URGN_UNKNOWN && type <= URGN_DEPRECATED; }

// ICU's region for the code, owned by ICU for the life of the process; null
// when there is none.
const URegion* regionFromCode(StringArg region) {
  // Other bytes must not reach ICU's invariant-character API, and cannot
  // name a region anyway.
  if (!region || !platform::isIcuCode(*region)) return nullptr;
  char code[16] = {};
  std::memcpy(code, region->data(), region->size());
  UErrorCode status = U_ZERO_ERROR;
  const URegion* found = platform::icuI18n().uregion_getRegionFromCode(code, &status);
  if (U_FAILURE(status)) return nullptr;
  return found;
}

OptionalString codeOfRegion(const URegion* region) {
  if (region == nullptr) return std::nullopt;
  const char* code = platform::icuI18n().uregion_getRegionCode(region);
  if (code == nullptr) return std::nullopt;
  return std::string(code);
}

// A region code as ICU writes it (two letters or three digits); empty for
// none.
struct ShortCode {
  std::array<char, 3> text{};
  uint8_t length = 0;
};

// The containers of one code as ICU answers them. A container whose code
// would not fit leaves the code to ICU on every call.
struct Containers {
  bool kept = false;
  ShortCode continent;
  ShortCode region;
};

constexpr size_t kLetters = 26;
using ContainerTable = std::array<Containers, kLetters * kLetters>;

// Whether ICU's code of `region` fits in `code`, copied there; a null region
// leaves `code` empty.
bool keptCode(const URegion* region, ShortCode& code) {
  const char* written = region != nullptr ? platform::icuI18n().uregion_getRegionCode(region) : nullptr;
  if (written == nullptr) return true;
  const size_t length = std::strlen(written);
  if (length > code.text.size()) return false;
  std::memcpy(code.text.data(), written, length);
  code.length = static_cast<uint8_t>(length);
  return true;
}

// ICU's containers of every two-letter code, asked once: containment is
// fixed by ICU's data, while asking on each call costs a hash lookup of the
// code and a walk up the containment tree. Codes that name no region, and
// aliases that ICU resolves ("UK"), get ICU's answer as well. Called once,
// and kept out of the lookup's own code.
[[gnu::cold]] ContainerTable askedContainers() {
  ContainerTable result;
  for (size_t slot = 0; slot < result.size(); ++slot) {
    const char code[] = {static_cast<char>('A' + slot / kLetters), static_cast<char>('A' + slot % kLetters),
                         '\0'};
    UErrorCode status = U_ZERO_ERROR;
    const URegion* region = platform::icuI18n().uregion_getRegionFromCode(code, &status);
    Containers& containers = result[slot];
    if (U_FAILURE(status) || region == nullptr) {
      containers.kept = true;
      continue;
    }
    containers.kept = keptCode(platform::icuI18n().uregion_getContainingRegionOfType(region, URGN_CONTINENT),
                               containers.continent) &&
                      keptCode(platform::icuI18n().uregion_getContainingRegion(region), containers.region);
  }
  return result;
}

// The kept containers of `region` when it is two upper-case ASCII letters;
// null for any other text, and where ICU must be asked.
const Containers* keptContainers(StringArg region) {
  if (!region || region->size() != 2) return nullptr;
  const auto first = static_cast<unsigned char>((*region)[0] - 'A');
  const auto second = static_cast<unsigned char>((*region)[1] - 'A');
  if (first >= kLetters || second >= kLetters) return nullptr;
  static const ContainerTable table = askedContainers();
  const Containers& containers = table[first * kLetters + second];
  return containers.kept ? &containers : nullptr;
}

OptionalString answerOf(const ShortCode& code) {
  OptionalString answer;
  if (code.length != 0) answer.emplace(code.text.data(), code.length);
  return answer;
}

}  // namespace

StringList availableRegionsOfType(int32_t type) {
  StringList regions;
  if (!isRegionType(type)) return regions;
  UErrorCode status = U_ZERO_ERROR;
  UEnumeration* available = platform::icuI18n().uregion_getAvailable(static_cast<URegionType>(type), &status);
  while (available != nullptr && U_SUCCESS(status)) {
    const char* code = uenum_next(available, nullptr, &status);
    if (U_FAILURE(status) || code == nullptr) break;
    regions.emplace_back(code);
  }
  uenum_close(available);
  return regions;
}

OptionalString containingRegionOfType(int32_t type, StringArg region) {
  if (!isRegionType(type)) return std::nullopt;
  const URegion* found = regionFromCode(region);
  if (found == nullptr) return std::nullopt;
  return codeOfRegion(
      platform::icuI18n().uregion_getContainingRegionOfType(found, static_cast<URegionType>(type)));
}

}  // namespace internal

namespace internal {

StringList regionsForLanguage(StringArg language, RegionLanguageThreshold threshold) {
  if (!language) return {};
  const std::optional<std::vector<platform::RegionShare>> entries =
      platform::regionSharesOfLanguage(*language, internal::minimumShareForThreshold(threshold));
  if (!entries) return {};
  StringList regions;
  regions.reserve(entries->size());
  for (const platform::RegionShare& entry : *entries) regions.push_back(platform::codeOf(entry));
  return platform::withoutDuplicates(std::move(regions));
}

const StringSet& supportedRegions() {
  static const StringSet regions = [] {
    const std::vector<std::string> codes = platform::services().isoRegionCodes();
    StringSet result(codes.begin(), codes.end());
    for (std::string_view excluded : internal::kExcludedRegions) result.erase(std::string(excluded));
    return result;
  }();
  return regions;
}

OptionalString exemplarRegionForLanguage(StringArg language) {
  if (!language) return std::nullopt;
  const Locale locale = Locale::localeWithIdentifier(*language);
  if (locale.regionCode() && !locale.regionCode()->empty()) return locale.regionCode();
  // English is used so widely that no region stands for it.
  if (platform::ascii::equalsIgnoringCase(*language, "en")) return std::nullopt;
  const OptionalString expanded = internal::addLikelySubtagsForLocaleIdentifier(*language);
  if (!expanded) return std::nullopt;
  return Locale::localeWithIdentifier(*expanded).regionCode();
}

StringList availableContinents() { return internal::availableRegionsOfType(URGN_CONTINENT); }

OptionalString containingContinentOfRegion(StringArg region) {
  if (const internal::Containers* kept = internal::keptContainers(region))
    return internal::answerOf(kept->continent);
  return internal::containingRegionOfType(URGN_CONTINENT, region);
}

OptionalString containingRegionOfRegion(StringArg region) {
  if (const internal::Containers* kept = internal::keptContainers(region))
    return internal::answerOf(kept->region);
  const URegion* found = internal::regionFromCode(region);
  if (found == nullptr) return std::nullopt;
  return internal::codeOfRegion(platform::icuI18n().uregion_getContainingRegion(found));
}

}  // namespace internal
}  // namespace tongwell
