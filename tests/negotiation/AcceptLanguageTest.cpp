// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <tongwell/Negotiation.h>

#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace tongwell {
namespace {

// Checks parseAcceptLanguage against a table that pairs each header with the whole list of ranges
// it must yield, so order, spelling and weight are all compared at once. Two plain tests then
// build headers from kAcceptLanguageMaxBytes and kAcceptLanguageMaxRanges, to pin where reading
// stops when a header is too long or names too many ranges.
struct HeaderCase {
  std::string header;
  std::vector<LanguageRange> ranges;
};

class AcceptLanguageTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(AcceptLanguageTest, ReadsTheRangesByWeight) {
  EXPECT_EQ(parseAcceptLanguage(GetParam().header), GetParam().ranges) << "header: " << GetParam().header;
}

// The long weights sit around the limits of a double: 310 ones pass its largest value, about
// 1.8e308, while 300 ones still fit, and both must read as 1. At the other end, 400 zeros and a 1
// after the point are too small for a double, so that range is dropped just as one with q=0 is.
INSTANTIATE_TEST_SUITE_P(
    Headers, AcceptLanguageTest,
    ::testing::Values(
        HeaderCase{"fr-CH, fr;q=0.9, en;q=0.8, de;q=0.7, *;q=0.5",
                   {{"fr-CH", 1}, {"fr", 0.9}, {"en", 0.8}, {"de", 0.7}, {"*", 0.5}}},
        // Ties keep the header's order; weight order wins over it.
        HeaderCase{"de;q=0.5, en, fr;q=0.5, it", {{"en", 1}, {"it", 1}, {"de", 0.5}, {"fr", 0.5}}},
        HeaderCase{"en ; q = 0.7 ,\tfr\t", {{"fr", 1}, {"en", 0.7}}},
        HeaderCase{"en_US, zh_hant_hk;q=0.5", {{"en-US", 1}, {"zh-Hant-HK", 0.5}}},
        HeaderCase{"EN-us, ES-419, SR-LATN, de-ch-1996, en-a-bcd-ef",
                   {{"en-US", 1}, {"es-419", 1}, {"sr-Latn", 1}, {"de-CH-1996", 1}, {"en-a-bcd-ef", 1}}},
        HeaderCase{"en;Q=0.5", {{"en", 0.5}}},
        HeaderCase{"en;q=0.0001, fr;q=0.12345", {{"fr", 0.12345}, {"en", 0.0001}}},
        HeaderCase{"en;q=.5, fr;q=1., de;q=1.000", {{"fr", 1}, {"de", 1}, {"en", 0.5}}},
        HeaderCase{"en;q=7, fr;q=0.5", {{"en", 1}, {"fr", 0.5}}},
        HeaderCase{"en,,fr, ,", {{"en", 1}, {"fr", 1}}}, HeaderCase{"en;q=, fr;q", {{"en", 1}, {"fr", 1}}},
        HeaderCase{"en;level=1;q=0.4", {{"en", 0.4}}},
        // Weight 0 means "not acceptable".
        HeaderCase{"en;q=0, fr;q=0.000, *;q=0", {}},
        // Malformed items are skipped, their neighbours kept.
        HeaderCase{"en;q=abc, fr;q=-1, de;q=0.5.5, it;q=1e1, ja", {{"ja", 1}}},
        HeaderCase{"en-, -en, en--US, toolonglanguage, e1, en-US!, *-CH, \xC3\xA9n, pt-BR", {{"pt-BR", 1}}},
        HeaderCase{"", {}}, HeaderCase{" , ;q=0.5", {}},
        // A weight of 1 or more reads as 1 whatever its length, one below 1 as itself.
        HeaderCase{"fr;q=0" + std::string(310, '1') + ", de;q=0.5", {{"fr", 1}, {"de", 0.5}}},
        HeaderCase{"fr;q=0" + std::string(300, '1') + ", de;q=0.5", {{"fr", 1}, {"de", 0.5}}},
        HeaderCase{"fr;q=" + std::string(400, '9') + ".5, de;q=0.5", {{"fr", 1}, {"de", 0.5}}},
        HeaderCase{"fr;q=" + std::string(400, '0') + ".5, de;q=0.25", {{"fr", 0.5}, {"de", 0.25}}},
        HeaderCase{"fr;q=0." + std::string(400, '0') + "1, de;q=0.5", {{"de", 0.5}}}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) {
      // GoogleTest wants unique test names of letters, digits and underscores, which raw headers
      // are not, so the name is built from the row's index and its header.
      return testing::caseName(info.index, info.param.header);
    });

TEST(AcceptLanguageBoundsTest, ReadsOnlyTheFirstBytesAndDropsTheItemTheCutSplits) {
  // Leaves three bytes under the limit, which "en," fills exactly.
  const std::string padding(kAcceptLanguageMaxBytes - 3, ' ');
  // "en" ends before the cut; "fr-CH" straddles it.
  EXPECT_EQ(parseAcceptLanguage(padding + "en,fr-CH"), (std::vector<LanguageRange>{{"en", 1}}));
  // One byte short of the limit: nothing is cut, so the last item counts without a comma after it.
  EXPECT_EQ(parseAcceptLanguage(padding + "en"), (std::vector<LanguageRange>{{"en", 1}}));
  // The first item fills the limit by itself and is no language tag at that length, and ",en" lies
  // beyond it.
  EXPECT_TRUE(parseAcceptLanguage(std::string(kAcceptLanguageMaxBytes, 'a') + ",en").empty());
}

TEST(AcceptLanguageBoundsTest, KeepsTheFirstRanges) {
  // The lowest weight comes first in the header, so it survives only if the limit is applied in
  // header order, before sorting.
  std::string header = "de;q=0.1";
  // Repeated ranges are not merged: each "en" takes up one place, and the last of them is already
  // one range too many.
  for (size_t i = 0; i < kAcceptLanguageMaxRanges; ++i) header += ",en";
  header += ",fr";
  const std::vector<LanguageRange> ranges = parseAcceptLanguage(header);
  // Stops the test here on a wrong size, since back() on an empty vector is undefined.
  ASSERT_EQ(ranges.size(), kAcceptLanguageMaxRanges);
  EXPECT_EQ(ranges.back(), (LanguageRange{"de", 0.1}));
}

}  // namespace
}  // namespace tongwell
