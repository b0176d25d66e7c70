// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "regions/Subdivisions.h"

#include <algorithm>

#include "data/RegionLanguageData.h"

namespace tongwell::internal {

// Binary search by region code, so the table must stay sorted in ascending byte order; an entry
// out of place could make its region seem to have no subdivisions.
StringList subdivisionsOfRegion(std::string_view regionCode) {
  const auto table = data::regionLanguageData();
  const auto found = std::lower_bound(
      table.begin(), table.end(), regionCode,
      [](const data::RegionLanguageRegion& entry, std::string_view code) { return entry.region() < code; });
  StringList codes;
  // lower_bound stops at the next larger code when the region is missing, hence the equality
  // check.
  if (found == table.end() || found->region() != regionCode) return codes;
  for (const data::RegionLanguageSubdivision& subdivision : found->subdivisions())
    codes.emplace_back(subdivision.subdivision());
  return codes;
}

}  // namespace tongwell::internal
