// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/RelatedLanguages.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

// A matcher that chooses table keys from a fixed map: hi and ur for their
// regional forms, the Hong Kong key for zh-HK, nothing for anything else.
class PinnedKeys : public testing::PassThroughServices {
 public:
  mutable std::vector<StringList> candidatesSeen;

  std::optional<std::string> mostPreferredLanguage(const std::vector<std::string>& candidates,
                                                   const std::vector<std::string>& preferred) const override {
    candidatesSeen.push_back(candidates);
    static const std::map<std::string, std::string> keys = {
        {"hi", "hi"},    {"hi-IN", "hi"},         {"hi-Deva-IN", "hi"},
        {"ur-PK", "ur"}, {"zh-HK", "zh-Hant-HK"}, {"zh-Hant-HK", "zh-Hant-HK"},
        {"ta_LK", "ta"},
    };
    if (preferred.size() != 1) return std::nullopt;
    auto found = keys.find(preferred.front());
    if (found == keys.end()) return std::nullopt;
    return found->second;
  }
};

class RelatedLanguagesTest : public ::testing::Test {
 protected:
  PinnedKeys fake_;
  testing::ScopedServices installed_{fake_};
};

TEST_F(RelatedLanguagesTest, CarriesTheRegionOver) {
  const std::vector<std::pair<std::optional<std::string>, StringList>> rows = {
      {"hi", {"hi-Latn"}},
      {"hi-IN", {"hi-Latn-IN"}},
      {"hi-Deva-IN", {"hi-Latn-IN"}},
      {"ur-PK", {"ur-Latn-PK"}},
      {"ta_LK", {"ta-Latn-LK"}},
      {"zh-HK", {"yue-Hant-HK"}},
      {"en-US", {}},
      {"fr", {}},
      {std::nullopt, {}},
  };
  for (const auto& [language, expected] : rows) {
    EXPECT_EQ(TongwellExtensions::relatedLanguagesForLanguage(language), expected)
        << language.value_or("(absent)");
  }
}

TEST_F(RelatedLanguagesTest, OffersTheTableKeysInTableOrder) {
  TongwellExtensions::relatedLanguagesForLanguage("hi-IN");
  StringList keys;
  for (const auto& row : data::relatedLanguages()) keys.emplace_back(row.language());
  ASSERT_EQ(fake_.candidatesSeen.size(), 1u);
  EXPECT_EQ(fake_.candidatesSeen.front(), keys);
  EXPECT_EQ(keys.front(), "as");
  EXPECT_EQ(keys.back(), "zh-Hant-MO");
}

TEST_F(RelatedLanguagesTest, AddsRelatedLanguagesBeforeOrAfterTheirLanguage) {
  const std::vector<std::pair<OptionalStringList, StringList>> rows = {
      // A Latin-script first language puts romanized forms first.
      {StringList{"en-US", "hi-IN"}, {"en-US", "hi-Latn-IN", "hi-IN"}},
      {StringList{"hi-IN", "en-US"}, {"hi-IN", "hi-Latn-IN", "en-US"}},
      {StringList{"hi-IN"}, {"hi-IN", "hi-Latn-IN"}},
      // A related language in another script always follows.
      {StringList{"en-US", "zh-HK"}, {"en-US", "zh-HK", "yue-Hant-HK"}},
      // One the caller already listed stays where the caller put it.
      {StringList{"hi-Latn-IN", "hi-IN"}, {"hi-Latn-IN", "hi-IN"}},
      {StringList{"hi-IN", "en-US", "hi-Latn-IN"}, {"hi-IN", "en-US", "hi-Latn-IN"}},
      // Two languages sharing a related language add it once.
      {StringList{"hi-IN", "hi-Deva-IN"}, {"hi-IN", "hi-Latn-IN", "hi-Deva-IN"}},
      {StringList{"fr", "en-US", "fr"}, {"fr", "en-US"}},
      {StringList{}, {}},
      {std::nullopt, {}},
  };
  for (const auto& [languages, expected] : rows) {
    EXPECT_EQ(TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(languages), expected)
        << ::testing::PrintToString(languages.value_or(StringList{"(absent)"}));
  }
}

}  // namespace
}  // namespace tongwell
