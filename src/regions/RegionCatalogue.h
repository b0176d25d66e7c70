// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The region catalogue: ICU's regions of one type and the regions that
// contain a region.
//
// Region types are ICU URegionType values, held in 32 bits and passed to ICU
// unchanged. Region codes are matched as ICU matches them, case-sensitively:
// a lower-case code names no region.
#ifndef TONGWELL_REGIONS_REGIONCATALOGUE_H_
#define TONGWELL_REGIONS_REGIONCATALOGUE_H_

#include <cstdint>

#include "tongwell/Codes.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The codes of every region of `type`, in ICU's order. Empty when ICU fails,
// and for a value that is not a region type; a failure part-way through ends
// the list there.
StringList availableRegionsOfType(int32_t type);

// The code of the region of `type` that contains `region`. Absent when ICU
// has no region for the code and when no container of that type exists.
OptionalString containingRegionOfType(int32_t type, StringArg region);

// The regions where `language` is used at `threshold`, largest share first.
StringList regionsForLanguage(StringArg language, RegionLanguageThreshold threshold);

// The two-letter region codes, less the codes that name no real region.
const StringSet& supportedRegions();

// The likely region of a language (en -> "US"); absent when it has none.
OptionalString exemplarRegionForLanguage(StringArg language);

// The codes of the continents.
StringList availableContinents();

// The continent that contains `region`; absent when there is none.
OptionalString containingContinentOfRegion(StringArg region);

// The region directly containing `region`; absent when there is none.
OptionalString containingRegionOfRegion(StringArg region);

}  // namespace tongwell::internal

#endif  // TONGWELL_REGIONS_REGIONCATALOGUE_H_
