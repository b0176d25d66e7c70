// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "names/RegionDisplayNames.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using internal::displayNameForRegion;

class FakePlatform : public testing::PassThroughServices {
 public:
  // Stands in for the display language when a caller gives an empty one or none. Tests replace it
  // after the platform is installed.
  std::vector<std::string> localizations{"en"};
  std::vector<std::string> mainBundlePreferredLocalizations() const override { return localizations; }
};

class RegionDisplayNamesTest : public ::testing::Test {
 protected:
  FakePlatform platform_;
  testing::ScopedServices scoped_{platform_};
};

struct RegionCase {
  const char* region;
  const char* displayLanguage;
  DisplayNameContext context;
  bool isShort;
  const char* expected;
};

TEST_F(RegionDisplayNamesTest, NamesComeFromIcu) {
  constexpr DisplayNameContext kSmallest = std::numeric_limits<DisplayNameContext>::min();
  // HK shows the short flag at work, and fr_CA that an underscore form is accepted. In the last
  // three rows ICU has no name to give, so the caller's code returns as it was, even when it is
  // empty.
  const RegionCase cases[] = {
      {"DE", "fr", 0, false, "Allemagne"},
      {"DE", "fr_CA", 0, false, "Allemagne"},
      {"419", "fr", 0, false, "Amérique latine"},
      {"HK", "en", 0, false, "Hong Kong SAR China"},
      {"HK", "en", 0, true, "Hong Kong"},
      // Bulgarian writes Bouvet Island in lower case: only the beginning of a
      // sentence capitalizes it; context 0 and other values adjust nothing.
      {"BV", "bg", 0, false, "остров Буве"},
      {"BV", "bg", 1, false, "остров Буве"},
      {"BV", "bg", kSmallest, false, "остров Буве"},
      {"BV", "bg", DisplayNameContextMiddleOfSentence, false, "остров Буве"},
      {"BV", "bg", DisplayNameContextListOrMenu, false, "остров Буве"},
      {"BV", "bg", DisplayNameContextBeginningOfSentence, false, "Остров Буве"},
      // The code goes to ICU as written: ICU knows no lower-case "de".
      {"de", "fr", 0, false, "de"},
      {"XX", "fr", 0, false, "XX"},
      {"", "fr", 0, false, ""},
  };
  for (const RegionCase& c : cases) {
    EXPECT_EQ(TongwellExtensions::displayNameForRegion(c.region, c.displayLanguage, c.context, c.isShort),
              c.expected)
        << c.region << " in " << c.displayLanguage << ", context " << c.context
        << (c.isShort ? ", short" : "");
  }
}

TEST(RegionDisplayNameContexts, MapToIcuCapitalization) {
  // The values around 3 to 5 show that just those three adjust capitalization. Zero maps to none
  // here, while for language names it maps to the middle of a sentence.
  const std::pair<DisplayNameContext, UDisplayContext> cases[] = {
      {0, UDISPCTX_CAPITALIZATION_NONE},
      {2, UDISPCTX_CAPITALIZATION_NONE},
      {3, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU},
      {4, UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE},
      {5, UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE},
      {6, UDISPCTX_CAPITALIZATION_NONE},
      {-4, UDISPCTX_CAPITALIZATION_NONE},
  };
  for (const auto& [context, expected] : cases) {
    EXPECT_EQ(internal::regionCapitalizationContext(context), expected) << "context " << context;
  }
}

TEST_F(RegionDisplayNamesTest, LocaleLevelOperations) {
  // The receiver is the display language in these first two calls. In the third an explicit "fr"
  // is given, and the Japanese receiver has no effect.
  EXPECT_EQ(TongwellExtensions::localizedStringForRegion(Locale("fr_FR"), "DE", 0, false), "Allemagne");
  EXPECT_EQ(TongwellExtensions::localizedStringForRegion(Locale("en"), "HK", 0, true), "Hong Kong");
  EXPECT_EQ(TongwellExtensions::displayNameForRegion(Locale("ja"), "DE", "fr", 0, false), "Allemagne");
}

TEST_F(RegionDisplayNamesTest, AnEmptyOrAbsentDisplayLanguageIsTheHostsFirstLocalization) {
  platform_.localizations = {"fr", "en"};
  EXPECT_EQ(TongwellExtensions::displayNameForRegion("DE", "", 0, false), "Allemagne");
  EXPECT_EQ(TongwellExtensions::displayNameForRegion("DE", std::nullopt, 0, false), "Allemagne");
  EXPECT_EQ(TongwellExtensions::localizedStringForRegion(Locale(""), "DE", 0, false), "Allemagne");
}

TEST_F(RegionDisplayNamesTest, NoDisplayLanguageAtAllStillGivesAName) {
  platform_.localizations = {};
  const OptionalString name = TongwellExtensions::displayNameForRegion("DE", "", 0, false);
  // Needed before the dereference below. The test asks for some non-empty name and does not fix
  // which.
  ASSERT_TRUE(name.has_value());
  EXPECT_FALSE(name->empty());
}

TEST_F(RegionDisplayNamesTest, UnreadableArgumentsGiveTheCallersRegion) {
  EXPECT_EQ(TongwellExtensions::displayNameForRegion(std::nullopt, "fr", 0, false), std::nullopt);
  // Five bytes with the NUL inside. Cut at the NUL, this would be DE and come back as "Allemagne".
  const std::string withNul("DE\0FR", 5);
  EXPECT_EQ(TongwellExtensions::displayNameForRegion(withNul, "fr", 0, false), withNul);
  // These bytes are valid UTF-8 but not ASCII, and they come back unchanged. In the two calls
  // after this the region is fine and the display language is unreadable, which also gives the
  // region back.
  EXPECT_EQ(TongwellExtensions::displayNameForRegion("D\xc3\xa9", "fr", 0, false), "D\xc3\xa9");
  EXPECT_EQ(TongwellExtensions::displayNameForRegion("DE", "fr\xff", 0, false), "DE");
  EXPECT_EQ(TongwellExtensions::displayNameForRegion("DE", std::string("fr\0x", 4), 0, false), "DE");
}

// A stand-in for ICU's region-name call that names every region with
// `nameLength` x's and otherwise keeps ICU's conventions.
int32_t nameLength = 0;
// Records the biggest buffer the caller offered, so the test can compare it with the limit. It is
// shared state, so each row resets it.
int32_t largestCapacity = 0;
UErrorCode failure = U_ZERO_ERROR;

int32_t fakeRegionName(const ULocaleDisplayNames*, const char*, UChar* result, int32_t capacity,
                       UErrorCode* status) {
  // Follows ICU's convention that a call entered with a failing status writes nothing.
  if (U_FAILURE(*status)) return 0;
  largestCapacity = std::max(largestCapacity, capacity);
  if (U_FAILURE(failure)) {
    *status = failure;
    return 0;
  }
  // Never writes past the capacity, even when the name is longer.
  std::fill_n(result, std::min(capacity, nameLength), u'x');
  // With a capacity of 150, a name of 149 gets its terminator at index 149. One of 150 fills the
  // buffer without a terminator and sets only a warning, which U_FAILURE does not count as
  // failure. One of 151 is an overflow error.
  if (nameLength < capacity) {
    result[nameLength] = 0;
  } else if (nameLength == capacity) {
    *status = U_STRING_NOT_TERMINATED_WARNING;
  } else {
    *status = U_BUFFER_OVERFLOW_ERROR;
  }
  // The full length is returned even when fewer units were written, as ICU does, so a caller can
  // compare it with its capacity.
  return nameLength;
}

TEST_F(RegionDisplayNamesTest, NamesOf150UnitsOrMoreAreRefused) {
  // The rows sit on both sides of the limit: 149 is the longest accepted name, and 150 is already
  // refused. A length of 0 is accepted, so the result there is an empty string and not the
  // fallback "DE".
  const std::pair<int32_t, bool> cases[] = {{0, true},    {1, true},    {149, true},
                                            {150, false}, {151, false}, {4000, false}};
  for (const auto& [length, accepted] : cases) {
    nameLength = length;
    largestCapacity = 0;
    const OptionalString name = displayNameForRegion("DE", "fr", 0, false, fakeRegionName);
    EXPECT_EQ(name, accepted ? std::string(length, 'x') : "DE") << "a name of " << length << " units";
    EXPECT_LE(largestCapacity, internal::kRegionNameLimit) << "a name of " << length << " units";
  }
  // A length of 2 would be accepted, giving "xx", so the fallback to "de" below can come only from
  // the failing status.
  nameLength = 2;
  failure = U_ILLEGAL_ARGUMENT_ERROR;
  EXPECT_EQ(displayNameForRegion("de", "fr", 0, false, fakeRegionName), "de");
  failure = U_ZERO_ERROR;
}

}  // namespace
}  // namespace tongwell
