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
  const URegion* found = uregion_getRegionFromCode(code, &status);
  if (U_FAILURE(status)) return nullptr;
  return found;
}

OptionalString codeOfRegion(const URegion* region) {
  if (region == nullptr) return std::nullopt;
  const char* code = uregion_getRegionCode(region);
  if (code == nullptr) return std::nullopt;
  return std::string(code);
}

}  // namespace

StringList availableRegionsOfType(int32_t type) {
  StringList regions;
  if (!isRegionType(type)) return regions;
  UErrorCode status = U_ZERO_ERROR;
  UEnumeration* available = uregion_getAvailable(static_cast<URegionType>(type), &status);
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
  return codeOfRegion(uregion_getContainingRegionOfType(found, static_cast<URegionType>(type)));
}

}  // namespace internal

StringList internal::regionsForLanguage(StringArg language, RegionLanguageThreshold threshold) {
  if (!language) return {};
  const std::optional<std::vector<platform::RegionShare>> entries =
      platform::regionSharesOfLanguage(*language, internal::minimumShareForThreshold(threshold));
  if (!entries) return {};
  StringList regions;
  regions.reserve(entries->size());
  for (const platform::RegionShare& entry : *entries) regions.push_back(platform::codeOf(entry));
  return platform::withoutDuplicates(std::move(regions));
}

const StringSet& internal::supportedRegions() {
  static const StringSet regions = [] {
    const std::vector<std::string> codes = platform::services().isoRegionCodes();
    StringSet result(codes.begin(), codes.end());
    for (std::string_view excluded : internal::kExcludedRegions) result.erase(std::string(excluded));
    return result;
  }();
  return regions;
}

OptionalString internal::exemplarRegionForLanguage(StringArg language) {
  if (!language) return std::nullopt;
  const Locale locale = Locale::localeWithIdentifier(*language);
  if (locale.regionCode() && !locale.regionCode()->empty()) return locale.regionCode();
  // English is used so widely that no region stands for it.
  if (platform::ascii::equalsIgnoringCase(*language, "en")) return std::nullopt;
  const OptionalString expanded = internal::addLikelySubtagsForLocaleIdentifier(*language);
  if (!expanded) return std::nullopt;
  return Locale::localeWithIdentifier(*expanded).regionCode();
}

StringList internal::availableContinents() { return internal::availableRegionsOfType(URGN_CONTINENT); }

OptionalString internal::containingContinentOfRegion(StringArg region) {
  return internal::containingRegionOfType(URGN_CONTINENT, region);
}

OptionalString internal::containingRegionOfRegion(StringArg region) {
  const URegion* found = internal::regionFromCode(region);
  if (found == nullptr) return std::nullopt;
  return internal::codeOfRegion(uregion_getContainingRegion(found));
}

}  // namespace tongwell
