// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Services.h"

namespace tongwell::platform {
namespace {

const Services& real() { return services(); }

TEST(FormatNumber, UsesTheNumberingSystemWithoutGrouping) {
  // The Arabic digits are two bytes each in UTF-8, "\xd9\xa1" being U+0661, the digit one. The
  // numbering system is asked for once as an ICU keyword and once as a BCP 47 extension, and both
  // must be honoured. An unusable identifier still gives plain digits.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"en_US", "1234567"},
      {"de_DE", "1234567"},
      {"ar_EG@numbers=arab", "\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7"},
      {"en-US-u-nu-arab", "\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7"},
      {"\xff", "1234567"},
      // Malformed identifiers that crash ICU's formatters must not reach them.
      {"inwcafy68f;kr", "1234567"},
  };
  for (const auto& [identifier, expected] : rows) {
    EXPECT_EQ(real().formatNumber(1234567, Locale(identifier)), expected) << identifier;
  }
  EXPECT_EQ(real().formatNumber(-5, Locale("en")), "-5");
}

TEST(DatePattern, FollowsTheHourCycle) {
  // In a skeleton "j" stands for the hour in the locale's preferred cycle. Only the pattern
  // letters are looked for, as the spacing around them depends on ICU's data.
  const std::optional<std::string> us = real().datePatternFromTemplate("j", Locale("en_US"));
  const std::optional<std::string> gb = real().datePatternFromTemplate("j", Locale("en_GB"));
  // Fatal, because the lines below dereference both.
  ASSERT_TRUE(us && gb);
  EXPECT_NE(us->find('h'), std::string::npos) << *us;
  EXPECT_NE(us->find('a'), std::string::npos) << *us;
  EXPECT_NE(gb->find('H'), std::string::npos) << *gb;
  EXPECT_TRUE(real().datePatternFromTemplate("j", Locale("inwcafy68f;kr")));
  // Malformed UTF-8 is no skeleton.
  EXPECT_EQ(real().datePatternFromTemplate("j\xff", Locale("en_US")), std::nullopt);
}

}  // namespace
}  // namespace tongwell::platform
