// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Numbering systems against ICU's real numbering-system data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::ScopedServices;

struct NumberingCase {
  const char* locale;
  const char* system;
};

TEST(NumberingSystem, KeywordOtherThanDefaultIsReturnedAsWritten) {
  // "native" and "bogus" are not names ICU would give: the value comes back
  // unresolved.
  const std::vector<NumberingCase> cases = {
      {"ar_EG@numbers=latn", "latn"},
      {"en_US@numbers=native", "native"},
      {"hi_IN@numbers=bogus", "bogus"},
      {"en-US-u-nu-thai", "thai"},
  };
  for (const auto& [locale, system] : cases) {
    EXPECT_EQ(TongwellExtensions::numberingSystem(Locale(locale)), system) << locale;
  }
}

TEST(NumberingSystem, DefaultOrNoKeywordIsResolvedThroughIcu) {
  const std::vector<NumberingCase> cases = {
      {"ar_EG", "arab"},          {"ar_EG@numbers=default", "arab"},
      {"ar_EG@numbers=", "arab"},  // an empty value leaves the keyword unset
      {"fa_IR", "arabext"},       {"hi_IN", "latn"},
      {"en_US", "latn"},          {"th_TH", "latn"},
      {"zh_Hant_TW", "latn"},
  };
  for (const auto& [locale, system] : cases) {
    EXPECT_EQ(TongwellExtensions::numberingSystem(Locale(locale)), system) << locale;
  }
}

// Builds identifiers that ICU cannot read, so every numbering system fails to open.
class UnreadableIdentifiers : public testing::PassThroughServices {
 public:
  std::string identifierFromComponents(const platform::Components&) const override { return "en\xff"; }
};

TEST(NumberingSystem, FallsBackToLatinWhenIcuCannotOpenTheDefault) {
  const UnreadableIdentifiers fake;
  ScopedServices scoped(fake);
  EXPECT_EQ(TongwellExtensions::numberingSystem(Locale("ar_EG")), "latn");
  EXPECT_EQ(TongwellExtensions::availableNumberingSystems(Locale("ar_EG")), StringList{"latn"});
  EXPECT_EQ(TongwellExtensions::availableNumberingSystems(Locale("ar_EG@numbers=arab")),
            (StringList{"arab", "latn"}));
}

struct AvailableCase {
  const char* locale;
  StringList systems;
};

TEST(AvailableNumberingSystems, RealLocales) {
  const std::vector<AvailableCase> cases = {
      // Native digits beside the Latin ones, in probe order.
      {"ar_EG", {"arab", "latn"}},
      {"ar_EG@numbers=", {"arab", "latn"}},
      {"hi_IN", {"latn", "deva"}},
      {"en_US", {"latn"}},
      // The identifier's own value first, as written, and not repeated when
      // a probe resolves to it.
      {"ar_EG@numbers=arab", {"arab", "latn"}},
      {"hi_IN@numbers=deva", {"deva", "latn"}},
      {"hi_IN@numbers=default", {"default", "latn", "deva"}},
      {"en_US@numbers=native", {"native", "latn"}},
      // Algorithmic systems (traditional Japanese and Tamil numerals) never
      // come from a probe, only from the identifier itself.
      {"ja_JP", {"latn"}},
      {"ta_IN", {"latn", "tamldec"}},
      {"ja_JP@numbers=jpan", {"jpan", "latn"}},
      // Only the default system is probed for th, zh and yue, although ICU
      // knows native digits for each of them.
      {"th_TH", {"latn"}},
      {"zh", {"latn"}},
      {"zh_Hant_TW", {"latn"}},
      {"yue", {"latn"}},
      {"th_TH@numbers=thai", {"thai", "latn"}},
  };
  for (const auto& [locale, systems] : cases) {
    EXPECT_EQ(TongwellExtensions::availableNumberingSystems(Locale(locale)), systems) << locale;
  }
}

// Records the "numbers" value of every identifier the library builds.
class RecordingIdentifiers : public testing::PassThroughServices {
 public:
  std::string identifierFromComponents(const platform::Components& components) const override {
    auto numbers = components.keywords.find("numbers");
    probes.push_back(numbers == components.keywords.end() ? "(none)" : numbers->second);
    return PassThroughServices::identifierFromComponents(components);
  }
  mutable std::vector<std::string> probes;
};

TEST(AvailableNumberingSystems, ProbesOnlyTheDefaultForThaiAndChinese) {
  const std::vector<std::string> defaultOnly = {"default"};
  const std::vector<std::string> all = {"default", "native", "traditional", "finance"};
  const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
      {"th_TH", defaultOnly},  {"zh_Hans_CN", defaultOnly},
      {"yue_HK", defaultOnly}, {"zh-TW", defaultOnly},
      {"ja_JP", all},          {"ar_EG", all},
  };
  for (const auto& [locale, probes] : cases) {
    const RecordingIdentifiers fake;
    ScopedServices scoped(fake);
    TongwellExtensions::availableNumberingSystems(Locale(locale));
    EXPECT_EQ(fake.probes, probes) << locale;
  }
}

struct SampleCase {
  const char* locale;
  std::optional<std::string> system;
  const char* shortSample;
  const char* fullSample;
};

TEST(LocalizedStringForNumberingSystem, WritesTheSamplesInTheChosenSystem) {
  const std::vector<SampleCase> cases = {
      {"en_US", "latn", "123", "1234567890"},
      {"en_US", "arab", "١٢٣", "١٢٣٤٥٦٧٨٩٠"},
      {"ar_EG", "latn", "123", "1234567890"},
      {"ar_EG", std::nullopt, "١٢٣", "١٢٣٤٥٦٧٨٩٠"},
      {"hi_IN", "deva", "१२३", "१२३४५६७८९०"},
      {"th_TH@numbers=latn", "thai", "๑๒๓", "๑๒๓๔๕๖๗๘๙๐"},
      {"ar_EG@numbers=latn", std::nullopt, "١٢٣", "١٢٣٤٥٦٧٨٩٠"},
  };
  for (const auto& [locale, system, shortSample, fullSample] : cases) {
    const Locale receiver(locale);
    const StringArg name = system ? StringArg(*system) : std::nullopt;
    EXPECT_EQ(TongwellExtensions::localizedStringForNumberingSystem(receiver, name, true), shortSample)
        << locale;
    EXPECT_EQ(TongwellExtensions::localizedStringForNumberingSystem(receiver, name, false), fullSample)
        << locale;
  }
}

// Records the locale that the platform is asked to format with.
class RecordingFormatter : public testing::PassThroughServices {
 public:
  std::string formatNumber(int64_t value, const Locale& locale) const override {
    formatted.push_back(locale.identifier());
    return PassThroughServices::formatNumber(value, locale);
  }
  mutable std::vector<std::string> formatted;
};

TEST(LocalizedStringForNumberingSystem, KeepsTheReceiversOtherComponents) {
  const RecordingFormatter fake;
  ScopedServices scoped(fake);
  const Locale receiver("de_CH@calendar=buddhist");
  TongwellExtensions::localizedStringForNumberingSystem(receiver, "arab", true);
  ASSERT_EQ(fake.formatted.size(), 1u);
  const platform::Components components = fake.componentsFromIdentifier(fake.formatted.front());
  EXPECT_EQ(components.language, "de");
  EXPECT_EQ(components.region, "CH");
  EXPECT_EQ(components.keywords,
            (std::map<std::string, std::string>{{"calendar", "buddhist"}, {"numbers", "arab"}}));
  EXPECT_EQ(receiver.identifier(), "de_CH@calendar=buddhist");
}

}  // namespace
}  // namespace tongwell
