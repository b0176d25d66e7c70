// Spoken languages of written languages, through the real matcher and region data.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Services.h"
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
      {{"en-US", "en-GB", "zh-Hant-HK", "zh-Hant"}, {"en", "yue", "cmn-TW", "wuu"}},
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

// The real platform, counting per region how often the languages of a region
// are read (the calls that fill entries, not the ones that count them).
class CountingShares : public platform::Services {
 public:
  int32_t regionLanguageShares(const char* region, double minimumShare, platform::LanguageShare* entries,
                               int32_t capacity, platform::Status* status) const override {
    if (entries != nullptr) {
      if (std::strcmp(region, "CH") == 0) ++switzerland;
      if (std::strcmp(region, "BE") == 0) ++belgium;
    }
    return Services::regionLanguageShares(region, minimumShare, entries, capacity, status);
  }
  mutable std::atomic<int> switzerland{0};
  mutable std::atomic<int> belgium{0};
};

TEST(SpokenLanguagesForLanguages, AddsTheLanguagesOfTheRegionsAfterTheGivenOnes) {
  const StringList regionLanguages = *TongwellExtensions::languagesForRegion(
      "CH", std::nullopt, RegionLanguageThresholdMinimum, RegionLanguageFilterNone);
  ASSERT_FALSE(regionLanguages.empty());
  StringList expected = {"it"};
  for (const std::string& language : regionLanguages) {
    for (std::string& spoken : TongwellExtensions::spokenLanguagesForLanguage(
             *TongwellExtensions::languageFromLanguage(language, "CH"))) {
      if (std::find(expected.begin(), expected.end(), spoken) == expected.end()) expected.push_back(spoken);
    }
  }
  EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages({"it-CH"}, true), expected);
  EXPECT_EQ(TongwellExtensions::spokenLanguagesForLanguages({"it-CH"}, false), StringList{"it"});
}

TEST(SpokenLanguagesForLanguages, LooksEachRegionUpOnce) {
  const CountingShares platform;
  ScopedServices scoped(platform);
  TongwellExtensions::spokenLanguagesForLanguages({"de-CH"}, true);
  const int once = platform.switzerland.load();
  ASSERT_GT(once, 0);

  platform.switzerland = 0;
  const StringList spoken =
      TongwellExtensions::spokenLanguagesForLanguages({"de-CH", "fr-BE", "fr-CH", "it-CH", "nl-BE"}, true);
  EXPECT_EQ(platform.switzerland.load(), once);
  EXPECT_EQ(platform.belgium.load(), once);
  // The given languages first, in order, then the regions' own.
  ASSERT_GE(spoken.size(), 4u);
  EXPECT_EQ(StringList(spoken.begin(), spoken.begin() + 4), (StringList{"de", "fr", "it", "nl"}));
}

}  // namespace
}  // namespace tongwell
