// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Country-code top-level domains of a locale's region, in Unicode and in the
// ASCII-compatible form of UTS #46.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "data/CountryCodeTopLevelDomains.h"
#include "tongwell/Locale.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

OptionalStringList domains(std::string_view locale, bool punycode) {
  return TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(Locale(locale), punycode);
}

struct DomainCase {
  std::string locale;
  bool punycode;
  OptionalStringList expected;
};

// The ASCII forms are those that the domain registry publishes.
TEST(TopLevelDomainsTest, DomainsOfARegion) {
  const std::vector<DomainCase> cases = {
      {"en", false, std::nullopt},
      {"en", true, std::nullopt},
      {"en_US", false, StringList{"us"}},
      {"en_US", true, StringList{"us"}},
      {"en_GB", true, StringList{"gb", "uk"}},
      {"es_ES", false, StringList{"es", "cat"}},
      {"es_ES", true, StringList{"es", "cat"}},
      {"zh_CN", false, StringList{"cn", "中国", "中國"}},
      {"zh_CN", true, StringList{"cn", "xn--fiqs8s", "xn--fiqz9s"}},
      {"zh-Cn", true, StringList{"cn", "xn--fiqs8s", "xn--fiqz9s"}},
      {"zh_HK", true, StringList{"hk", "xn--j6w193g", "cn", "xn--fiqs8s", "xn--fiqz9s"}},
      {"ru_RU", true, StringList{"ru", "xn--p1ai"}},
      {"es_419", false, std::nullopt},
      {"es_419", true, std::nullopt},
      {"en_ZZ", true, std::nullopt},
      {"", true, std::nullopt},
  };
  for (const DomainCase& row : cases) {
    SCOPED_TRACE(row.locale + (row.punycode ? " ascii" : " unicode"));
    EXPECT_EQ(domains(row.locale, row.punycode), row.expected);
  }
}

TEST(TopLevelDomainsTest, IndiaInTableOrder) {
  const OptionalStringList india = domains("hi_IN", true);
  ASSERT_TRUE(india);
  ASSERT_EQ(india->size(), 16u);
  EXPECT_EQ(india->front(), "in");
  EXPECT_EQ((*india)[1], "xn--h2brj9c");        // भारत
  EXPECT_EQ((*india)[2], "xn--xkc2dl3a5ee0h");  // இந்தியா
  EXPECT_EQ((*india)[3], "xn--45brj9c");        // ভারত
}

bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every row of the table: the Unicode form is the row as stored; the ASCII
// form has the same length, converts every internationalized label to an
// ASCII "xn--" label, and leaves ASCII labels alone.
TEST(TopLevelDomainsTest, EveryRowInBothForms) {
  size_t converted = 0;
  for (const data::CountryCodeTopLevelDomainsRow& row : data::countryCodeTopLevelDomains()) {
    std::string region(row.region());
    std::transform(region.begin(), region.end(), region.begin(), [](char c) { return std::toupper(c); });
    SCOPED_TRACE(region);
    const OptionalStringList unicode = domains("und_" + region, false);
    const OptionalStringList ascii = domains("und_" + region, true);
    ASSERT_TRUE(unicode);
    ASSERT_TRUE(ascii);
    EXPECT_EQ(*unicode, StringList(row.labels().begin(), row.labels().end()));
    ASSERT_EQ(ascii->size(), row.labels().size());
    for (size_t i = 0; i < row.labels().size(); ++i) {
      const std::string stored(row.labels()[i]);
      if (isAscii(stored)) {
        EXPECT_EQ((*ascii)[i], stored);
      } else {
        ++converted;
        EXPECT_TRUE((*ascii)[i].starts_with("xn--")) << stored << " became " << (*ascii)[i];
        EXPECT_TRUE(isAscii((*ascii)[i])) << stored;
      }
    }
  }
  EXPECT_EQ(converted, 62u);
}

}  // namespace
}  // namespace tongwell
