// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The position of the day period in a locale's hour pattern.
//
// The pattern comes from the platform's pattern generator for the "j"
// skeleton (the hour in the locale's preferred cycle) and is read with the
// field and quoting rules of date-format patterns.
#include "presentation/DayPeriodPosition.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/Services.h"

namespace tongwell {
namespace {

constexpr std::string_view kHourSkeleton = "j";
constexpr char kQuote = '\'';

bool isHourField(char c) { return c == 'H' || c == 'K' || c == 'h' || c == 'k'; }
bool isDayPeriodField(char c) { return c == 'a' || c == 'b' || c == 'B'; }

// The pattern is UTF-8. Every character that matters here is ASCII, and the
// bytes of a multi-byte sequence are never ASCII, so reading bytes finds
// exactly the fields that reading UTF-16 code units would.
DayPeriodPosition positionInPattern(std::string_view pattern) {
  bool quoted = false;
  bool hourSeen = false;
  for (char c : pattern) {
    if (c == kQuote) {
      // A doubled apostrophe flips twice and so leaves the state as it was.
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (isHourField(c)) {
      hourSeen = true;
    } else if (isDayPeriodField(c)) {
      return hourSeen ? DayPeriodPositionAfterHour : DayPeriodPositionBeforeHour;
    }
  }
  return DayPeriodPositionNone;
}

}  // namespace

namespace internal {

DayPeriodPosition positionOfDayPeriodInFormattedTime(const Locale& receiver) {
  const std::optional<std::string> pattern =
      platform::services().datePatternFromTemplate(kHourSkeleton, receiver);
  if (!pattern || pattern->empty()) return DayPeriodPositionNone;
  return positionInPattern(*pattern);
}

}  // namespace internal
}  // namespace tongwell
