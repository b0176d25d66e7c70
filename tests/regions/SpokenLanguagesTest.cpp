// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Spoken languages of written languages, through the real matcher and region data.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::ScopedServices;

struct SpokenCase {
  std::optional<std::string> language;
  StringList spoken;
};

TEST(SpokenLanguagesForLanguage, TableRowsAndLanguageCodes) {
  const std::vector<SpokenCase> cases = {
      {"zh-Hant-HK", {"yue"}},
      {"zh-Hant-MO", {"yue"}},
      {"zh-Hant-TW", {"cmn-TW"}},
      {"zh-Hant", {"cmn-TW", "yue", "wuu"}},
      {"zh", {"cmn-CN", "yue", "wuu"}},
      {"pt-PT", {"pt-PT"}},
      {"pt-BR", {"pt-BR"}},
      // Reached through the matcher rather than by exact key.
      {"zh-TW", {"cmn-TW"}},
      {"zh-HK", {"yue"}},
      {"zh-Hans-CN", {"cmn-CN", "yue", "wuu"}},
      {"zh_Hant_TW", {"cmn-TW"}},
      // No row serves them: the language code alone.
      {"en-US", {"en"}},
      {"fr_CA", {"fr"}},
      {"sr-Latn-RS", {"sr"}},
      // No language code and no row.
      {"", {}},
      {std::nullopt, {}},
  };
  for (const auto& [language, spoken] : cases) {
    const StringArg argument = language ? StringArg(*language) : std::nullopt;
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguage(argument), spoken)
        << language.value_or("(absent)");
  }
}

struct SpokenListCase {
  StringList languages;
  StringList spoken;
};

TEST(SpokenLanguagesForLanguages, GivenLanguagesInOrderWithoutDuplicates) {
  const std::vector<SpokenListCase> cases = {
      {{"zh", "zh-Hant"}, {"cmn-CN", "yue", "wuu", "cmn-TW"}},
      {{"en", "en-Latn", "zh-Hant-HK", "zh-Hant"}, {"en", "yue", "cmn-TW", "wuu"}},
      {{}, {}},
  };
  for (const auto& [languages, spoken] : cases) {
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages(languages, false), spoken)
        << ::testing::PrintToString(languages);
    // Without a region subtag nothing is added.
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages(languages, true), spoken)
        << ::testing::PrintToString(languages);
  }
}

TEST(SpokenLanguagesForLanguages, AddsTheLanguagesOfTheRegionsAfterTheGivenOnes) {
  // Switzerland's languages at the minimum threshold come from the region
  // table: de, fr, it, rm.
  const std::vector<SpokenListCase> cases = {
      {{"it-CH"}, {"it", "de", "fr", "rm"}},
      {{"en", "rm-CH", "zh-Hant"}, {"en", "rm", "cmn-TW", "yue", "wuu", "de", "fr", "it"}},
      // Hong Kong adds Cantonese (already given) and English after the given ones.
      {{"zh-HK", "pt"}, {"yue", "pt-BR", "en"}},
  };
  for (const auto& [languages, spoken] : cases) {
    EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages(languages, true), spoken)
        << ::testing::PrintToString(languages);
  }
}

// The real platform, counting per region how often the languages of a region
// are read from the platform (the calls that fill entries, not the counts).
class CountingShares : public testing::PassThroughServices {
 public:
  int32_t regionLanguageShares(const char* region, double minimumShare, platform::LanguageShare* entries,
                               int32_t capacity, platform::Status* status) const override {
    if (entries != nullptr) {
      if (std::strcmp(region, "US") == 0) ++unitedStates;
      if (std::strcmp(region, "CA") == 0) ++canada;
    }
    return PassThroughServices::regionLanguageShares(region, minimumShare, entries, capacity, status);
  }
  mutable std::atomic<int> unitedStates{0};
  mutable std::atomic<int> canada{0};
};

TEST(SpokenLanguagesForLanguages, LooksEachRegionUpOnce) {
  const CountingShares platform;
  ScopedServices scoped(platform);
  TongwellExtensions::spokenLanguagesForLanguages({"en-US"}, true);
  const int once = platform.unitedStates.load();
  ASSERT_GT(once, 0);

  platform.unitedStates = 0;
  const StringList spoken =
      TongwellExtensions::spokenLanguagesForLanguages({"en-US", "fr-CA", "es-US", "en-CA", "en-US"}, true);
  EXPECT_EQ(platform.unitedStates.load(), once);
  EXPECT_EQ(platform.canada.load(), once);
  // The given languages first, in order, then the regions' own.
  ASSERT_GE(spoken.size(), 3u);
  EXPECT_EQ(StringList(spoken.begin(), spoken.begin() + 3), (StringList{"en", "fr", "es"}));
}

}  // namespace
}  // namespace tongwell
