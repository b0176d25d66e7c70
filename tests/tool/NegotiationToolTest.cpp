#include <gtest/gtest.h>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::expectToolAnswers;

TEST(NegotiationToolTest, ParseAcceptLanguage) {
  expectToolAnswers({
      {{"parse-accept-language", "fr-CH, fr;q=0.9, en_us;q=0.8"},
       R"([{"range":"fr-CH","weight":1.0},{"range":"fr","weight":0.9},{"range":"en-US","weight":0.8}])"},
      {{"parse-accept-language", "en;q=0, x!"}, "[]"},
  });
}

}  // namespace
}  // namespace tongwell
