// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "languages/SystemLanguages.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/LQUtilities.h"
#include "tongwell/TongwellExtensions.h"
#include "tongwell/Version.h"

namespace tongwell {
namespace {

// A platform with fixed preference values and language lists.
class FixedPlatform : public testing::PassThroughServices {
 public:
  // An empty optional stands for a preference that is absent, and an empty list for one that is
  // stored but holds nothing. The rows below need both, because either one must pass the lookup on
  // to the next source.
  OptionalStringList userValue;
  OptionalStringList hostValue;
  StringList systemLanguages;
  StringList localizations;
  std::string device;
  // Mutable because the const overrides append to it. Both global lookups record here, so a test
  // can check the key whichever source answered.
  mutable std::vector<std::string> keysAsked;

  std::optional<std::vector<std::string>> globalDomainValue(std::string_view key) const override {
    keysAsked.emplace_back(key);
    return userValue;
  }
  std::optional<std::vector<std::string>> globalPreferenceValue(std::string_view key) const override {
    keysAsked.emplace_back(key);
    return hostValue;
  }
  std::vector<std::string> platformSystemLanguages() const override { return systemLanguages; }
  std::vector<std::string> bundleLocalizations(const Bundle&) const override { return localizations; }
  std::string platformDeviceLanguage() const override { return device; }
  Bundle libraryBundle() const override { return Bundle("/library/resources"); }
};

TEST(GlobalPreferredLanguages, TakesTheFirstNonEmptySource) {
  struct Row {
    const char* name;
    OptionalStringList user;
    OptionalStringList host;
    StringList expected;
  };
  const std::vector<Row> rows = {
      {"user value", StringList{"fr-CA", "en-US"}, StringList{"de-DE"}, {"fr-CA", "en-US"}},
      {"kept as stored", StringList{"en_GB", "en_GB", "x"}, std::nullopt, {"en_GB", "en_GB", "x"}},
      {"user value empty", StringList{}, StringList{"de-DE"}, {"de-DE"}},
      {"user value absent", std::nullopt, StringList{"de-DE"}, {"de-DE"}},
      {"both empty", StringList{}, StringList{}, {"en-US"}},
      {"both absent", std::nullopt, std::nullopt, {"en-US"}},
  };
  for (const Row& row : rows) {
    // Each row gets its own platform, so keysAsked holds that row's lookups alone. The platform is
    // declared before ScopedServices and so is destroyed after it.
    FixedPlatform fake;
    fake.userValue = row.user;
    fake.hostValue = row.host;
    const testing::ScopedServices installed(fake);
    EXPECT_EQ(internal::globalPreferredLanguages(), row.expected) << row.name;
    for (const std::string& key : fake.keysAsked) EXPECT_EQ(key, "FerrowLanguages") << row.name;
  }
}

TEST(DeviceLanguage, IsThePlatformsAnswerUnchanged) {
  FixedPlatform fake;
  const testing::ScopedServices installed(fake);
  // The three forms would each change if the answer were normalized: an underscore, a script with
  // a region, and an empty string, which gets no replacement.
  for (const char* device : {"de_AT", "zh-Hant-TW", ""}) {
    fake.device = device;
    EXPECT_EQ(TongwellExtensions::deviceLanguage(), device);
  }
}

// The two process-wide lists are filled once per program, so each has only
// this one test here.
TEST(BaseSystemLanguages, AreTheBaseLanguagesOfTheSystemLanguagesOnce) {
  FixedPlatform fake;
  // Six languages reduce to four in order of first appearance: en-US and en-GB share en, zh-TW and
  // zh-HK share zh-Hant, and pt_BR loses its region despite the underscore. The list must be set
  // before the call below, which fills the process-wide result.
  fake.systemLanguages = {"en-US", "zh-TW", "en-GB", "fr", "zh-HK", "pt_BR"};
  const testing::ScopedServices installed(fake);
  EXPECT_EQ(TongwellExtensions::baseSystemLanguages(), (StringList{"en", "zh-Hant", "fr", "pt"}));
}

TEST(DeviceLanguages, AreTheLocalizationsInHyphenFormOnce) {
  FixedPlatform fake;
  // Duplicates are judged after underscores become hyphens, so en_GB and en-GB leave one entry.
  // Case is kept and compared, so EN stays beside en.
  fake.localizations = {"en", "en_GB", "en-GB", "pt_PT", "zh_Hant_TW", "EN"};
  const testing::ScopedServices installed(fake);
  EXPECT_EQ(internal::deviceLanguages(), (StringList{"en", "en-GB", "pt-PT", "zh-Hant-TW", "EN"}));
}

TEST(LQUtilities, BundleIsTheLibrarysOwn) {
  FixedPlatform fake;
  const testing::ScopedServices installed(fake);
  EXPECT_EQ(LQUtilities::bundle(), Bundle("/library/resources"));
}

TEST(ExportedConstants, HaveTheirValuesAndTypes) {
  EXPECT_EQ(LQBackstopLanguage, "en-US");
  EXPECT_EQ(LQBackstopLocale, "en_US");
  // decltype of a named variable keeps its const, so this pins the declared type exactly.
  static_assert(std::is_same_v<decltype(TongwellVersionNumber), const double>);
  EXPECT_EQ(TongwellVersionNumber, 74.0);
  // The cast lets the C string functions below read the constant, which must therefore end in a
  // NUL.
  const char* version = reinterpret_cast<const char*>(TongwellVersionString);
  EXPECT_STREQ(version, "@(#)PROGRAM:Tongwell  PROJECT:Tongwell-74\n");
  EXPECT_EQ(version[std::strlen(version) - 1], '\n');
}

}  // namespace
}  // namespace tongwell
