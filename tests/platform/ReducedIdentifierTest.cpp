// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <unicode/udatpg.h>
#include <unicode/uldnames.h>
#include <unicode/unistr.h>
#include <unicode/unum.h>
#include <unicode/unumsys.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/IcuIdentifier.h"
#include "platform/ReducedIdentifier.h"

namespace tongwell::platform {
namespace {

// The reductions the library makes: for display names, for date patterns,
// for numbers.
std::string forNames(std::string_view identifier) {
  return reducedIcuIdentifier(identifier, IcuDataUse::kDisplayNames);
}
std::string forPatterns(std::string_view identifier) {
  return reducedIcuIdentifier(identifier, IcuDataUse::kDatePatterns);
}
std::string forNumbers(std::string_view identifier) {
  return reducedIcuIdentifier(identifier, IcuDataUse::kNumberFormat);
}

// A row passes when its reduction gives exactly the expected ICU form, so the table fixes both
// what is kept and how it is spelled. The names reduction drops keywords, private use and
// variants, except POSIX. The patterns reduction keeps calendar, hours, numbers and rg, while sd
// and fw go. The number reduction keeps numbers alone.
TEST(ReducedIdentifier, KeepsWhatICUHasDataForAndTheNamedKeywords) {
  struct Row {
    std::string identifier;
    // A plain function pointer lets one table cover the three helpers above, each of which fixes
    // the data use.
    std::string (*reduce)(std::string_view);
    std::string expected;
  };
  // A kept keyword whose value is unknown becomes zzzz instead of disappearing: "ar-u-nu-xyz"
  // gives "ar@numbers=zzzz", since plain "ar" would get the locale's default digits. Input that
  // cannot be read as an identifier, such as "\xff" or "en-", comes back unchanged.
  const std::vector<Row> rows = {
      {"fr-v000001", forNames, "fr"},
      {"fr-CA-v123456", forNames, "fr_CA"},
      {"en-x-a1", forNames, "en"},
      {"sr-Latn-RS-v12345", forNames, "sr_Latn_RS"},
      {"ca-ES-valencia", forNames, "ca_ES"},  // ICU has no data of its own for it
      {"en_US_POSIX", forNames, "en_US_POSIX"},
      {"de-u-ca-japanese-hc-h23-nu-arab-x-q", forPatterns, "de@calendar=japanese;hours=h23;numbers=arab"},
      {"de-u-ca-xyz-hc-h99", forPatterns, "de@calendar=zzzz;hours=zzzz"},
      {"en-US-u-rg-gbzzzz-sd-usca-fw-mon", forPatterns, "en_US@rg=gbzzzz"},
      {"en-US-u-rg-gbzzzz", forNames, "en_US"},
      {"ar-EG-u-nu-latn-x-y", forNumbers, "ar_EG@numbers=latn"},
      {"ar@numbers=native", forNumbers, "ar@numbers=native"},
      {"ar-u-nu-xyz", forNumbers, "ar@numbers=zzzz"},
      {"ja-u-ca-japanese", forNumbers, "ja"},
      {"\xff", forNames, "\xff"},
      {"en-", forNames, "en-"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.reduce(row.identifier), row.expected) << row.identifier;
}

// What ICU answers for an identifier, by each service the library hands a
// reduced identifier to.
struct IcuAnswers {
  std::string languageName, regionName, hourPattern, datePattern, numberingSystem, number;
  // Compares all six strings, so a single EXPECT_EQ or EXPECT_NE covers every service at once.
  friend bool operator==(const IcuAnswers&, const IcuAnswers&) = default;
  // GoogleTest prints both sides of a failed comparison through this operator, which shows which
  // of the six answers differs.
  friend std::ostream& operator<<(std::ostream& out, const IcuAnswers& a) {
    return out << a.languageName << " | " << a.regionName << " | " << a.hourPattern << " | " << a.datePattern
               << " | " << a.numberingSystem << " | " << a.number;
  }
};

// The length is the return value of an ICU call, which can be negative after a failure. ICU would
// take a negative length as "up to the terminating NUL" and read a buffer the call never filled,
// so it is raised to 0 and the answer is empty.
std::string utf8(const UChar* units, int32_t length) {
  std::string text;
  icu::UnicodeString(units, std::max(length, 0)).toUTF8String(text);
  return text;
}

// Takes one identifier for each use, so a caller can pass three separate reductions or the same
// identifier three times. Failures are not reported: they show up as empty strings or "(failed)"
// and are compared like other answers.
IcuAnswers askIcu(const std::string& names, const std::string& patterns, const std::string& numbers) {
  IcuAnswers answers;
  // Shared by the calls below. That works because utf8 copies each result out before the next call
  // overwrites it.
  UChar buffer[256];
  UErrorCode status = U_ZERO_ERROR;
  ULocaleDisplayNames* display = uldn_open(names.c_str(), ULDN_STANDARD_NAMES, &status);
  answers.languageName = utf8(buffer, uldn_localeDisplayName(display, "de_CH", buffer, 256, &status));
  answers.regionName = utf8(buffer, uldn_regionDisplayName(display, "419", buffer, 256, &status));
  uldn_close(display);
  // ICU functions do nothing when they are entered with a failing status. Without this reset, and
  // the ones below, a failure in one service would blank the answers of those after it.
  status = U_ZERO_ERROR;
  UDateTimePatternGenerator* generator = udatpg_open(patterns.c_str(), &status);
  // In a skeleton "j" stands for the locale's preferred hour format, so this answer depends on the
  // hour cycle and the region, while the date skeleton below brings in the calendar.
  const icu::UnicodeString hours(u"j");
  const icu::UnicodeString date(u"yMMMEd");
  answers.hourPattern =
      utf8(buffer, udatpg_getBestPattern(generator, hours.getBuffer(), hours.length(), buffer, 256, &status));
  answers.datePattern =
      utf8(buffer, udatpg_getBestPattern(generator, date.getBuffer(), date.length(), buffer, 256, &status));
  udatpg_close(generator);
  status = U_ZERO_ERROR;
  UNumberingSystem* system = unumsys_open(numbers.c_str(), &status);
  // The name belongs to the numbering system, so it is copied into the string before the close.
  // "(failed)" keeps an unknown system apart from one that has a name.
  answers.numberingSystem = U_SUCCESS(status) && system ? unumsys_getName(system) : "(failed)";
  unumsys_close(system);
  status = U_ZERO_ERROR;
  UNumberFormat* format = unum_open(UNUM_DECIMAL, nullptr, 0, numbers.c_str(), nullptr, &status);
  // Seven digits are enough to show the grouping separators as well as the digits.
  answers.number = utf8(buffer, unum_formatInt64(format, 1234567, buffer, 256, nullptr, &status));
  unum_close(format);
  return answers;
}

// A reduction may drop only what ICU's answers do not show: the three reduced identifiers together
// must give the same six answers as the full one. A failure has to match too, so "ar-u-nu-xyz"
// must fare no better after its reduction than before.
TEST(ReducedIdentifier, ICUAnswersAsForTheIdentifierAsWritten) {
  const std::vector<std::string> identifiers = {
      "fr-v000001",
      "fr-CA-v123456",
      "en-x-a1",
      "en-GB-u-ca-buddhist-hc-h11",
      "ja-u-ca-japanese",
      "ar-EG-u-nu-latn-x-y",
      "ar-u-nu-xyz",
      "ar-u-nu-native",
      "de-CH-1996",
      "ca-ES-valencia",
      "sr-Latn-ME-v98765",
      "zh-Hant-HK-v12345",
      "zh-HK-v12345",
      "en-US-posix",
      "th-u-nu-thai",
      "hi-IN-u-hc-h23",
      "es-419-v23456",
      "pt-AO-x-abc",
      "yue-Hans-v12345",
      "en-AU-u-hc-h99-ca-xyz",
      "en-US-u-rg-gbzzzz",
      "tr-CY-u-rg-uszzzz",
      "en-US-u-sd-gbsct",
      "en-US-u-fw-mon",
      "ja-JP-u-ca-japanese-nu-jpanfin",
      "he-u-ca-hebrew-nu-hebr",
      "en-u-rg-zz",
  };
  for (const std::string& identifier : identifiers) {
    // The unreduced ICU form is the baseline, and it goes to all three parameters.
    const std::string written = icuIdentifier(identifier).value();
    EXPECT_EQ(askIcu(forNames(identifier), forPatterns(identifier), forNumbers(identifier)),
              askIcu(written, written, written))
        << identifier;
  }
}

// Each keyword a use keeps changes one of its answers: without it the
// answer would be another's.
TEST(ReducedIdentifier, EachKeptKeywordChangesAnAnswerOfItsUse) {
  struct Row {
    IcuDataUse use;
    std::string withKeyword, without;
  };
  const std::vector<Row> rows = {
      {IcuDataUse::kDatePatterns, "en-US-u-hc-h23", "en-US"},
      {IcuDataUse::kDatePatterns, "en-US-u-rg-gbzzzz", "en-US"},
      {IcuDataUse::kDatePatterns, "ja-JP-u-ca-japanese", "ja-JP"},
      {IcuDataUse::kDatePatterns, "ar-u-nu-xyz", "ar"},  // no pattern at all
      {IcuDataUse::kNumberFormat, "en-u-nu-arab", "en"},
      {IcuDataUse::kNumberingSystem, "en-u-nu-arab", "en"},
  };
  for (const Row& row : rows) {
    const std::string reduced = reducedIcuIdentifier(row.withKeyword, row.use);
    // One differing answer out of six is enough. For "en-US-u-hc-h23" the hour pattern turns to
    // the 24-hour clock, while "en-US" keeps a day period.
    EXPECT_NE(askIcu(reduced, reduced, reduced),
              askIcu(forNames(row.without), forNames(row.without), forNames(row.without)))
        << row.withKeyword;
  }
  // The check in the other direction: a keyword added to a use's kept list fails here until the
  // table has a row for it. Display names stay out of the loop because they keep no keywords, as
  // the last line asserts.
  for (IcuDataUse use :
       {IcuDataUse::kDatePatterns, IcuDataUse::kNumberFormat, IcuDataUse::kNumberingSystem}) {
    for (std::string_view keyword : keywordsKeptFor(use)) {
      const bool hasRow = std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
        // Looks for the keyword in the reduced identifier, where it has ICU's long spelling:
        // "en-US-u-hc-h23" counts for "hours".
        return row.use == use &&
               reducedIcuIdentifier(row.withKeyword, use).find(keyword) != std::string::npos;
      });
      EXPECT_TRUE(hasRow) << keyword << " has no answer it changes";
    }
  }
  EXPECT_TRUE(keywordsKeptFor(IcuDataUse::kDisplayNames).empty());
}

}  // namespace
}  // namespace tongwell::platform
