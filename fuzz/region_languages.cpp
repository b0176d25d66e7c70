// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Region languages with the region and the subdivision from the input: the
// first line is the region, the second the subdivision ("(absent)" or no
// second line for none). The first byte selects the threshold (bits 0-2,
// -1 to 6) and the filter (bits 3-5, -1 to 6); bits 5-7 and 2 also select
// an ICU region type. Further lines are the system languages that the
// platform reports, the list that the system-language filter matches
// against. Also the region catalogue with the first line as a language and
// as a region.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"
#include "regions/RegionCatalogue.h"

namespace {

using namespace tongwell;

constexpr size_t kSystemLanguageLimit = 8;

fuzz::InputServices* inputPlatform = nullptr;

void regionLanguages(StringArg region, StringArg subdivision, int64_t threshold, int64_t filter) {
  const OptionalStringList languages =
      TongwellExtensions::languagesForRegion(region, subdivision, threshold, filter);
  if (filter == RegionLanguageFilterSystemLanguages || filter == RegionLanguageFilterKeyboardLanguages) {
    TONGWELL_FUZZ_CHECK(languages.has_value());
  }
  if (languages) TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(*languages));
}

void regionCatalogue(const std::string& text, int64_t threshold, int32_t type) {
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(TongwellExtensions::regionsForLanguage(text, threshold)));
  if (const OptionalString region = TongwellExtensions::exemplarRegionForLanguage(text)) {
    (void)TongwellExtensions::containingRegionOfRegion(*region);
  }
  TongwellExtensions::containingContinentOfRegion(text);
  TongwellExtensions::containingRegionOfRegion(text);
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(internal::availableRegionsOfType(type)));
  internal::containingRegionOfType(type, text);
  const StringSet& regions = TongwellExtensions::supportedRegions();
  TONGWELL_FUZZ_CHECK(regions.count("SY") == 0 && regions.count("KP") == 0);
  TONGWELL_FUZZ_CHECK(!TongwellExtensions::exemplarRegionForLanguage(std::nullopt));
  TONGWELL_FUZZ_CHECK(!TongwellExtensions::containingRegionOfRegion(std::nullopt));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  inputPlatform = &fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const std::vector<std::string> fields = fuzz::lines(fuzz::asText(data, size), 2 + kSystemLanguageLimit);
  const std::string region = fields.empty() ? std::string() : fields[0];
  const StringArg subdivision = fields.size() > 1 ? fuzz::argument(fields[1]) : std::nullopt;
  const int64_t threshold = selector.integer(0, 3, -1);
  const int64_t filter = selector.integer(3, 3, -1);
  inputPlatform->systemLanguages =
      fields.size() > 2 ? StringList(fields.begin() + 2, fields.end()) : StringList();

  regionLanguages(fuzz::argument(region), subdivision, threshold, filter);
  regionLanguages(fuzz::argument(region), std::nullopt, threshold, filter);
  // Region types beyond ICU's own, on both sides.
  const int32_t type = static_cast<int32_t>(selector.integer(5, 3, -1)) * (selector.flag(2) ? 1 : 1000);
  regionCatalogue(region, threshold, type);
  return 0;
}
