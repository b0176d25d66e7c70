#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeptMatcher.h"

namespace tongwell::platform::internal {
namespace {

using List = std::vector<std::string>;

List numberedList(const std::string& language, size_t count) {
  List list;
  for (size_t i = 0; i < count; ++i) list.push_back(language + "-x-n" + std::to_string(i));
  return list;
}

TEST(KeptMatcher, OneMatcherPerContentWithinTheBound) {
  const List list = {"en-GB", "fr-FR"};
  EXPECT_EQ(keptMatcher(list), keptMatcher(List(list)));
  EXPECT_NE(keptMatcher(list), keptMatcher({"en-GB", "fr-CA"}));

  // Lists that together pass the bound push out the least recently used.
  const List german = numberedList("de", kKeptMatcherEntries / 2);
  const List italian = numberedList("it", kKeptMatcherEntries / 2);
  const auto keptGerman = keptMatcher(german);
  const auto keptItalian = keptMatcher(italian);
  EXPECT_EQ(keptMatcher(german), keptGerman);
  keptMatcher(numberedList("es", kKeptMatcherEntries / 2));
  EXPECT_EQ(keptMatcher(german), keptGerman);
  EXPECT_NE(keptMatcher(italian), keptItalian);

  // A list longer than the bound is built for the call alone.
  const List longList = numberedList("pt", kKeptMatcherEntries + 1);
  EXPECT_NE(keptMatcher(longList), keptMatcher(longList));
}

TEST(KeptMatcher, PositionsNameFirstOccurrences) {
  const KeptMatcher matcher({"zxx", "fr", "\xff", "en", "en-GB", "en", "fr-CA"});
  EXPECT_EQ(matcher.bestPositionForEach({"en-US", "ja", "\xff", "fr-CA"}),
            (std::vector<std::optional<size_t>>{3, std::nullopt, std::nullopt, 6}));
  const icu::Locale desired("en_US");
  EXPECT_EQ(matcher.servingPositions(desired), (std::vector<size_t>{3, 4}));
}

}  // namespace
}  // namespace tongwell::platform::internal
