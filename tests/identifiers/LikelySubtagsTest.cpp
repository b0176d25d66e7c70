// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "identifiers/LikelySubtags.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"

namespace tongwell::internal {
namespace {

struct Row {
  std::optional<std::string> input;
  std::optional<std::string> expected;
};

// "en" with variants, `length` bytes long: its expansion adds "_Latn_US".
std::string withVariants(size_t length) {
  std::string id = "en";
  for (int i = 0; i < 15; ++i) id += "_abcdefgh";
  // Two more variants of five to eight letters make up the length.
  const size_t rest = length - id.size() - 2;
  id += '_' + std::string(rest / 2, 'x') + '_' + std::string(rest - rest / 2, 'y');
  return id;
}

TEST(AddLikelySubtags, ExpandsInUnderscoreForm) {
  const std::vector<Row> rows = {
      {"en", "en_Latn_US"},
      {"zh-TW", "zh_Hant_TW"},
      {"zh_TW", "zh_Hant_TW"},
      {"sr", "sr_Cyrl_RS"},
      {"es-419", "es_Latn_419"},
      {"hi-Latn", "hi_Latn_IN"},
      {"en_US@numbers=arab", "en_Latn_US@numbers=arab"},
      // Nothing to add: ICU keeps what it cannot expand.
      {"qaa", "qaa"},
      {"xx", "xx"},
      // Text that ICU's char* functions must not see comes back untouched.
      {"d\xc3\xa9", "d\xc3\xa9"},
      {std::string("en\0US", 5), std::string("en\0US", 5)},
      {std::string(200, 'a'), std::string(200, 'a')},
      {std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(addLikelySubtagsForLocaleIdentifier(row.input), row.expected) << row.input.value_or("(absent)");
  }
}

TEST(AddLikelySubtags, AnExpansionThatDoesNotFitLeavesTheArgument) {
  // 148 + 8 bytes and the NUL fit; 149 + 8 fill the buffer without the NUL.
  const std::string fits = withVariants(148);
  ASSERT_EQ(addLikelySubtagsForLocaleIdentifier(fits)->size(), 156u);
  for (size_t length : {149, 150}) {
    const std::string id = withVariants(length);
    EXPECT_EQ(addLikelySubtagsForLocaleIdentifier(id), id) << length;
  }
}

TEST(MinimizeSubtags, RemovesLikelySubtagsButKeepsTheRegion) {
  const std::vector<Row> rows = {
      {"en_Latn_US", "en_US"},
      {"en", "en"},
      {"en_US", "en_US"},
      {"zh_Hant_TW", "zh_TW"},
      {"zh-Hant-TW", "zh_TW"},
      {"sr_Latn_RS", "sr_Latn_RS"},
      {"sr_Cyrl_RS", "sr_RS"},
      {"en_Latn_GB", "en_GB"},
      // The region goes into its slot, before variants and keywords.
      {"en_Latn_US@numbers=arab", "en_US@numbers=arab"},
      {"de_DE_1901", "de_DE_1901"},
      {"d\xc3\xa9", "d\xc3\xa9"},
      {std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(minimizeSubtagsForLocaleIdentifier(row.input), row.expected) << row.input.value_or("(absent)");
  }
}

// Answers are kept by the identifier as written; a kept answer, and one
// asked for again after many others pushed it out, is the same answer.
TEST(LikelySubtags, AnswersStayTheSameOnceKeptAndOncePushedOut) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"zh-TW", "zh_Hant_TW"}, {"zh_TW", "zh_Hant_TW"}, {"sr", "sr_Cyrl_RS"}, {"xx", "xx"}};
  const std::vector<std::pair<std::string, std::string>> minimal = {
      {"zh-Hant-TW", "zh_TW"}, {"zh_Hant_TW", "zh_TW"}, {"sr_Latn_RS", "sr_Latn_RS"}};
  // Three-letter codes, known languages and unknown ones, more than are kept.
  std::vector<std::string> others;
  for (char a = 'a'; a <= 'd'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c) others.push_back({a, b, c});
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (const auto& [input, expected] : rows)
      EXPECT_EQ(addLikelySubtagsForLocaleIdentifier(input), expected);
    for (const auto& [input, expected] : minimal)
      EXPECT_EQ(minimizeSubtagsForLocaleIdentifier(input), expected);
    if (round == 0) continue;
    for (const std::string& other : others) {
      addLikelySubtagsForLocaleIdentifier(other);
      minimizeSubtagsForLocaleIdentifier(other);
    }
  }
}

TEST(ParentLocale, FollowsCldrParentsInHyphenForm) {
  const std::vector<Row> rows = {
      {"en-AU", "en-001"},    {"en_AU", "en-001"},
      {"nb", "no"},           {"zh-Hant-HK", "zh-Hant"},
      {"fr-CA", "fr"},        {"en", "root"},
      {"root", "root"},       {"", "root"},
      {"d\xc3\xa9", "root"},  {std::string("en-GB\0x", 7), "root"},
      {std::nullopt, "root"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(parentLocaleIdentifierForIdentifier(row.input), row.expected) << row.input.value_or("(absent)");
  }
}

// A platform that reports a fixed parent, or a failure, for every identifier.
class FixedParent : public testing::PassThroughServices {
 public:
  FixedParent(std::string parent, platform::Status status) : parent_(std::move(parent)), status_(status) {}

  int32_t parentLocaleIdentifier(const char*, char* buffer, int32_t capacity,
                                 platform::Status* status) const override {
    *status = status_;
    const size_t length = std::min(parent_.size(), static_cast<size_t>(capacity));
    std::memcpy(buffer, parent_.data(), length);
    if (length < static_cast<size_t>(capacity)) buffer[length] = '\0';
    return static_cast<int32_t>(parent_.size());
  }

 private:
  std::string parent_;
  platform::Status status_;
};

TEST(ParentLocale, AbsorbsWhatThePlatformReports) {
  struct PlatformRow {
    const char* name;
    std::string parent;
    platform::Status status;
    std::string argument;
    std::string expected;
  };
  const std::vector<PlatformRow> rows = {
      {"underscore parent in hyphen form", "en_001", platform::kSuccess, "en-AU", "en-001"},
      {"a warning is success", "en_001", -128, "en-AU", "en-001"},
      {"failure", "en_001", platform::kFailure, "en-AU", "root"},
      {"parent equal to the argument", "fr", platform::kSuccess, "fr", "root"},
      {"equal once converted", "pt_PT", platform::kSuccess, "pt-PT", "root"},
      {"underscore argument differs from the converted parent", "pt_PT", platform::kSuccess, "pt_PT",
       "pt-PT"},
      {"a parent filling the buffer without its NUL", std::string(157, 'a'), -124, "en-AU", "root"},
  };
  for (const PlatformRow& row : rows) {
    const FixedParent fake(row.parent, row.status);
    const testing::ScopedServices installed(fake);
    EXPECT_EQ(parentLocaleIdentifierForIdentifier(row.argument), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace tongwell::internal
