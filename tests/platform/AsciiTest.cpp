// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>
#include <string_view>

#include "platform/Ascii.h"

namespace tongwell::platform::ascii {
namespace {

// The <cctype> functions in the C locale are the oracle: there they classify
// ASCII alone, and every byte above 0x7f is nothing and maps to itself.
class AsciiOracle : public ::testing::Test {
 protected:
  // The locale is process-wide and <cctype> consults it on every call. A null return means the
  // locale could not be set, and a fatal failure in SetUp keeps the test body from running against
  // some other locale's tables.
  void SetUp() override { ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr); }
};

struct Predicate {
  const char* name;
  bool (*ours)(unsigned char);
  // Answers any nonzero int for a match, not necessarily 1, so it has to be reduced with != 0
  // before it is compared with the bool of `ours`.
  int (*oracle)(int);
};

TEST_F(AsciiOracle, EveryPredicateAgreesOnEveryByte) {
  const Predicate predicates[] = {
      {"isUpper", isUpper, [](int c) { return std::isupper(c); }},
      {"isLower", isLower, [](int c) { return std::islower(c); }},
      {"isAlpha", isAlpha, [](int c) { return std::isalpha(c); }},
      {"isDigit", isDigit, [](int c) { return std::isdigit(c); }},
      {"isAlnum", isAlnum, [](int c) { return std::isalnum(c); }},
      {"isSpace", isSpace, [](int c) { return std::isspace(c); }},
      {"isGraph", isGraph, [](int c) { return std::isgraph(c); }},
      {"isControl", isControl, [](int c) { return std::iscntrl(c); }},
  };
  for (const Predicate& predicate : predicates) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. Values 0 to 255 are also valid arguments for <cctype>, which a negative char would not
    // be.
    for (int byte = 0; byte < 256; ++byte) {
      EXPECT_EQ(predicate.ours(static_cast<unsigned char>(byte)), predicate.oracle(byte) != 0)
          << predicate.name << "(0x" << std::hex << byte << ")";
    }
  }
}

TEST_F(AsciiOracle, EveryCaseMappingAgreesOnEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto c = static_cast<unsigned char>(byte);
    // The count constructor makes a string of one byte even for byte 0, where a C string would
    // come out empty.
    const std::string text(1, static_cast<char>(c));
    // The cast gives the oracle's int the form of a character in a string: 0xe9 comes back as 233,
    // which is -23 where char is signed.
    const char lower = static_cast<char>(std::tolower(byte));
    const char upper = static_cast<char>(std::toupper(byte));
    SCOPED_TRACE(::testing::Message() << "byte 0x" << std::hex << byte);
    EXPECT_EQ(toLower(c), lower);
    EXPECT_EQ(toUpper(c), upper);
    EXPECT_EQ(lowerCased(text), std::string(1, lower));
    EXPECT_EQ(upperCased(text), std::string(1, upper));
    EXPECT_TRUE(equalsIgnoringCase(text, std::string(1, lower)));
    EXPECT_TRUE(equalsIgnoringCase(std::string(1, upper), text));
  }
}

// "und" is a prefix of "und-", so comparing only the common length would wrongly match. 0xc3 and
// 0xe3 differ by 0x20, just as 'C' and 'c' do, which catches folding that flips that bit without
// checking for a letter.
TEST(AsciiEqualsIgnoringCase, ComparesLengthAndEveryByte) {
  EXPECT_TRUE(equalsIgnoringCase("zh-Hant-TW", "ZH-hANT-tw"));
  EXPECT_TRUE(equalsIgnoringCase("", ""));
  EXPECT_FALSE(equalsIgnoringCase("und", "und-"));
  EXPECT_FALSE(equalsIgnoringCase("en", "em"));
  // A byte above 0x7f has no case: "\xc3" is not "\xe3".
  EXPECT_FALSE(equalsIgnoringCase("\xc3", "\xe3"));
}

TEST(AsciiTrimmed, RemovesWhatThePredicateMatchesAtEitherEnd) {
  struct Row {
    std::string_view text;
    bool (*predicate)(unsigned char);
    std::string_view expected;
  };
  // Only the ends are trimmed, so the space in "en US" stays. The literals are split because a hex
  // escape takes every hex digit after it: "\x7ffr" would read the first f as part of the escape.
  const Row rows[] = {
      {" \t en-US \r\n", isSpace, "en-US"},
      {"en US", isSpace, "en US"},
      {"   ", isSpace, ""},
      {"", isSpace, ""},
      {"\x01\x7f"
       "fr\x1f",
       isControl, "fr"},
      {"\xa0"
       "fr\xa0",
       isSpace,
       "\xa0"
       "fr\xa0"},
      {"42de7", isDigit, "de"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(trimmed(row.text, row.predicate), row.expected) << '"' << row.text << '"';
  }
}

}  // namespace
}  // namespace tongwell::platform::ascii
