// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

using testing::expectToolAnswers;

// Runs the list-ranking and cycling commands of the tool and compares what they print with fixed
// JSON answers. A table row holds the arguments, the expected answer and, where the answer depends
// on it, the environment of that run. Tables go through expectToolAnswers; runTool is called
// directly where the order is random or where the exit status and an empty output are the point.
TEST(CarouselToolTest, RankItems) {
  expectToolAnswers({
      {{"rank-items", "en", "en", "fr", "--preferred", "fr,en"}, R"(["fr","en"])"},
      {{"rank-items", "en=x", "fr=y", "--preferred", "fr"}, R"(["fr","en"])"},
      {{"rank-items", "de", "fr", "--system", "fr"}, R"(["fr","de"])"},
      // FO's languages at the minimum threshold are fo and da.
      {{"rank-items", "en", "da", "fo", "--region", "FO", "--preferred", ""}, R"(["fo","da","en"])"},
      // Without --preferred, the user's languages (here en-US) rank first.
      {{"rank-items", "en", "da", "fo", "--region", "fo"}, R"(["en","fo","da"])"},
      {{"rank-items", "en", "da", "fo", "--region", ""}, R"(["en","da","fo"])"},
      {{"rank-items"}, "[]"},
  });
}

// Items merge by the value after '=': with a and a, zh-Hant-HK is dropped, with a and b it stays.
// Without --next one pass over the items is printed. With --no-cycle a count beyond the end is
// filled up with null, so 4 from two items ends in two nulls.
TEST(CarouselToolTest, Carousel) {
  expectToolAnswers({
      {{"carousel", "zh-Hant-TW=a", "zh-Hant-HK=a", "fr", "--merge-duplicates", "--next", "4"},
       R"(["zh-Hant-TW","fr","zh-Hant-TW","fr"])"},
      {{"carousel", "zh-Hant-TW=a", "zh-Hant-HK=b", "fr", "--merge-duplicates"},
       R"(["zh-Hant-TW","zh-Hant-HK","fr"])"},
      {{"carousel", "en", "fr", "--no-cycle", "--next", "4"}, R"(["en","fr",null,null])"},
      {{"carousel", "en", "fr", "--next", "0"}, "[]"},
      {{"carousel", "en", "fr", "--use-preferred-languages"}, R"(["fr","en"])", {{"LANG", "fr_FR.UTF-8"}}},
      {{"carousel", "en", "fr"}, R"(["en","fr"])", {{"LANG", "fr_FR.UTF-8"}}},
      {{"carousel", "en", "fr", "--use-guessed-region"}, R"(["en","fr"])"},
      {{"carousel", "--next", "2"}, "[null,null]"},
      {{"carousel"}, "[]"},
  });
}

TEST(CarouselToolTest, CarouselShufflesEveryItem) {
  const auto result = runTool({"carousel", "de", "en", "fr", "ja", "--randomize", "--next", "8"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The same random order twice over.
  ASSERT_EQ(result.out.size(), std::string(R"(["de","en","fr","ja","de","en","fr","ja"])").size() + 1)
      << result.out;
  // Four quoted two-letter codes and three commas take 4 * 4 + 3 = 19 characters. The first round
  // starts after '[' at 1, the second after the comma at 20. The size assertion above keeps both
  // offsets inside the string.
  const std::string first = result.out.substr(1, 19);
  const std::string second = result.out.substr(21, 19);
  EXPECT_EQ(first, second) << result.out;
  // The rounds are equal, so searching the first is enough; its 19 characters have room for each
  // code just once.
  for (const char* language : {"\"de\"", "\"en\"", "\"fr\"", "\"ja\""}) {
    EXPECT_NE(first.find(language), std::string::npos) << result.out;
  }
}

TEST(CarouselToolTest, RefusesABadCount) {
  // 1000001 is one above the largest count --next takes.
  for (const char* count : {"-1", "x", "1000001", ""}) {
    SCOPED_TRACE(count);
    const auto result = runTool({"carousel", "en", "--next", count});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace tongwell
