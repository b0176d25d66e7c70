// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The day-period position, from fixed patterns and from ICU's pattern generator.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::ScopedServices;

// Answers every hour-pattern request with one fixed pattern.
class FixedPattern : public testing::PassThroughServices {
 public:
  explicit FixedPattern(std::optional<std::string> pattern) : pattern_(std::move(pattern)) {}
  std::optional<std::string> datePatternFromTemplate(std::string_view skeleton,
                                                     const Locale& locale) const override {
    skeletons.emplace_back(skeleton);
    locales.push_back(locale.identifier());
    return pattern_;
  }
  mutable std::vector<std::string> skeletons;
  mutable std::vector<std::string> locales;

 private:
  std::optional<std::string> pattern_;
};

struct PatternCase {
  std::optional<std::string> pattern;
  DayPeriodPosition position;
};

TEST(PositionOfDayPeriodInFormattedTime, ReadsTheFieldsOfThePattern) {
  const std::vector<PatternCase> cases = {
      {"h a", DayPeriodPositionAfterHour},
      {"h:mm b", DayPeriodPositionAfterHour},
      {"a h", DayPeriodPositionBeforeHour},
      {"B h:mm", DayPeriodPositionBeforeHour},
      {"HH", DayPeriodPositionNone},
      {"H:mm", DayPeriodPositionNone},
      {"'a' HH", DayPeriodPositionNone},
      {"h 'o''clock' a", DayPeriodPositionAfterHour},
      {"", DayPeriodPositionNone},
      {std::nullopt, DayPeriodPositionNone},
      // A doubled apostrophe outside quoted text is a literal apostrophe.
      {"h''a", DayPeriodPositionAfterHour},
      // Only the first day period decides; hours after it play no part.
      {"a h a", DayPeriodPositionBeforeHour},
      {"K a", DayPeriodPositionAfterHour},
      {"k a", DayPeriodPositionAfterHour},
      // Letters of other scripts around the fields are text.
      {"ah時", DayPeriodPositionBeforeHour},
      {"H시 a", DayPeriodPositionAfterHour},
      // An unterminated quote hides the rest of the pattern.
      {"h 'a", DayPeriodPositionNone},
  };
  for (const auto& [pattern, position] : cases) {
    const FixedPattern fake(pattern);
    ScopedServices scoped(fake);
    EXPECT_EQ(TongwellExtensions::positionOfDayPeriodInFormattedTime(Locale("en_US")), position)
        << (pattern ? "|" + *pattern + "|" : "(absent)");
  }
}

TEST(PositionOfDayPeriodInFormattedTime, AsksForTheHourSkeletonOfTheReceiver) {
  const FixedPattern fake("h a");
  ScopedServices scoped(fake);
  TongwellExtensions::positionOfDayPeriodInFormattedTime(Locale("ko_KR"));
  EXPECT_EQ(fake.skeletons, std::vector<std::string>{"j"});
  EXPECT_EQ(fake.locales, std::vector<std::string>{"ko_KR"});
}

TEST(PositionOfDayPeriodInFormattedTime, RealPatterns) {
  const std::vector<std::pair<const char*, DayPeriodPosition>> cases = {
      {"en_US", DayPeriodPositionAfterHour},   // "h a"
      {"de_DE", DayPeriodPositionNone},        // "HH 'Uhr'"
      {"ko_KR", DayPeriodPositionBeforeHour},  // "a h시"
      {"zh_Hant_TW", DayPeriodPositionBeforeHour},
      {"fr_FR", DayPeriodPositionNone},
      {"en_GB", DayPeriodPositionNone},
      // The keywords that choose the hour cycle: its own, and the region's.
      {"en-US-u-hc-h23", DayPeriodPositionNone},
      {"en-US-u-rg-gbzzzz", DayPeriodPositionNone},
      {"tr_CY@rg=uszzzz", DayPeriodPositionNone},
      {"tr_CY", DayPeriodPositionBeforeHour},
  };
  for (const auto& [locale, position] : cases) {
    EXPECT_EQ(TongwellExtensions::positionOfDayPeriodInFormattedTime(Locale(locale)), position) << locale;
  }
}

}  // namespace
}  // namespace tongwell
