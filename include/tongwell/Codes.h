// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The integer codes that operations take and return: region-language
/// thresholds and filters, day-period positions, display-name contexts and
/// lengths.
///
/// Each is a plain 64-bit integer with named constants, because every other
/// value must be accepted as well; each operation says how it treats values
/// without a name.
#ifndef TONGWELL_CODES_H_
#define TONGWELL_CODES_H_

#include <cstdint>

namespace tongwell {

/// The strictness of a region-language query; any other value acts as All.
using RegionLanguageThreshold = int64_t;
inline constexpr RegionLanguageThreshold RegionLanguageThresholdAll = 0;      ///< every share
inline constexpr RegionLanguageThreshold RegionLanguageThresholdMinimum = 1;  ///< shares of at least 0.05
inline constexpr RegionLanguageThreshold RegionLanguageThresholdPopular = 2;  ///< shares of at least 0.6

/// The filter of a region-language query; any other value acts as None.
using RegionLanguageFilter = int64_t;
inline constexpr RegionLanguageFilter RegionLanguageFilterNone = 0;             ///< no narrowing
inline constexpr RegionLanguageFilter RegionLanguageFilterSystemLanguages = 1;  ///< the system languages only
inline constexpr RegionLanguageFilter RegionLanguageFilterKeyboardLanguages = 2;  ///< keyboard languages only

/// Where a locale writes the day period (AM, PM) in a time of day.
using DayPeriodPosition = int64_t;
inline constexpr DayPeriodPosition DayPeriodPositionNone = 0;        ///< 24-hour cycle, or no hour pattern
inline constexpr DayPeriodPosition DayPeriodPositionBeforeHour = 1;  ///< "a h"
inline constexpr DayPeriodPosition DayPeriodPositionAfterHour = 2;   ///< "h a"

/// Where a display name will stand. Every other value is accepted: language
/// names treat it as the middle of a sentence, region names adjust nothing.
using DisplayNameContext = int64_t;
inline constexpr DisplayNameContext DisplayNameContextListOrMenu = 3;           ///< an item in a list or menu
inline constexpr DisplayNameContext DisplayNameContextBeginningOfSentence = 4;  ///< a sentence's first word
inline constexpr DisplayNameContext DisplayNameContextMiddleOfSentence = 5;     ///< within running text

/// The length of a language name as ICU gives it; any other value acts as Full.
using DisplayNameLength = int64_t;
inline constexpr DisplayNameLength DisplayNameLengthFull = 0;   ///< "English (United States)"
inline constexpr DisplayNameLength DisplayNameLengthShort = 1;  ///< "English (US)"
/// Passed to ICU as display-length value 2, which ICU itself does not define;
/// the names are whatever the ICU build gives for it (full names in ICU 72).
inline constexpr DisplayNameLength DisplayNameLengthNarrow = 2;

}  // namespace tongwell

#endif  // TONGWELL_CODES_H_
