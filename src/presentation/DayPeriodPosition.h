// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Where a locale writes the day period in a time of day.
#ifndef TONGWELL_PRESENTATION_DAYPERIODPOSITION_H_
#define TONGWELL_PRESENTATION_DAYPERIODPOSITION_H_

#include "tongwell/Codes.h"
#include "tongwell/Locale.h"

namespace tongwell::internal {

// Before or after the hour in the receiver's hour pattern; none for a
// 24-hour cycle or when no pattern can be had.
DayPeriodPosition positionOfDayPeriodInFormattedTime(const Locale& receiver);

}  // namespace tongwell::internal

#endif  // TONGWELL_PRESENTATION_DAYPERIODPOSITION_H_
