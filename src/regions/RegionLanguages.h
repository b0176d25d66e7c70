// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The languages of a region or of one of its subdivisions, before filtering,
// and the tables behind them.
//
// For a whole region the platform's population shares are the source, and the
// library's RegionLanguageData corrects them: an override list replaces the
// answer outright, a remove list strikes languages from it. India's
// subdivisions take their shares from the table alone and never lead to a
// platform query.
#ifndef TONGWELL_REGIONS_REGIONLANGUAGES_H_
#define TONGWELL_REGIONS_REGIONLANGUAGES_H_

#include <optional>
#include <span>
#include <string_view>

#include "data/RegionLanguageData.h"
#include "tongwell/Codes.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The languages used in `region` (any letter case), or in its `subdivision`
// when one is given and not empty, at `threshold`; no filter applies.
//
// Returns absent when the whole region has no override at the threshold and
// the platform cannot count its languages (an absent or empty region, or one
// that the platform does not know). Returns an empty list when the count
// succeeds but the entries cannot be read, and for a subdivision that the
// table lacks. Any threshold other than Minimum and Popular acts as All.
OptionalStringList languagesForRegion(StringArg region, StringArg subdivision,
                                      RegionLanguageThreshold threshold);

// The languages of a region or subdivision at `threshold`, narrowed by
// `filter` to the system or keyboard languages; absent as above.
OptionalStringList languagesForRegion(StringArg region, StringArg subdivision,
                                      RegionLanguageThreshold threshold, RegionLanguageFilter filter);

// The smallest share that counts at `threshold`: 0.05 for Minimum, 0.6 for
// Popular, 0.0 for All and for every other value.
double minimumShareForThreshold(RegionLanguageThreshold threshold);

// The entry of RegionLanguageData for `regionCode`, or with a subdivision code
// the entry of that subdivision of the region. Absent when there is none. The
// lookup is exact: callers pass upper-case codes.
std::optional<data::RegionLanguageEntry> regionLanguageDataForRegionCode(std::string_view regionCode,
                                                                         StringArg subdivisionCode);

// The languages for which keyboards exist, in the table's order and exactly as
// stored ("ff_Adlm" keeps its underscore).
StringList supportedKeyboardLanguages();

}  // namespace tongwell::internal

#endif  // TONGWELL_REGIONS_REGIONLANGUAGES_H_
