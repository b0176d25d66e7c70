// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Strings of a bundle in the user's global language, from genrb-compiled bundles.
#include <gtest/gtest.h>

#include "StringBundles.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using testing::copyOfBundle;
using testing::GlobalLanguages;
using testing::kEnglishFrenchBundle;
using testing::kGermanEnglishBundle;
using testing::kUnlocalizedBundle;
using testing::ScopedServices;
using testing::TemporaryDirectory;

OptionalString greeting(const Bundle& bundle) {
  return TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, "greeting");
}

TEST(LocalizedStringInDeviceLanguage, ReadsTheLocalizationOfTheGlobalList) {
  TemporaryDirectory directory;
  GlobalLanguages platform({"fr-FR", "en-US"});
  ScopedServices scoped(platform);
  const Bundle bundle = copyOfBundle(directory, kEnglishFrenchBundle, "a");
  // The program itself runs in English, which its own lookup would choose.
  EXPECT_EQ(platform.bundleLocalizedString(bundle, "greeting", ""), "Hello");
  EXPECT_EQ(greeting(bundle), "Bonjour");
}

TEST(LocalizedStringInDeviceLanguage, MissingOrAbsentKeyGivesAbsent) {
  TemporaryDirectory directory;
  GlobalLanguages platform({"fr-FR"});
  ScopedServices scoped(platform);
  const Bundle bundle = copyOfBundle(directory, kEnglishFrenchBundle, "a");
  EXPECT_EQ(TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, "farewell"), std::nullopt);
  EXPECT_EQ(TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, std::nullopt), std::nullopt);
  EXPECT_EQ(
      TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, std::string_view("gree\0ting", 9)),
      std::nullopt);
  EXPECT_EQ(greeting(bundle), "Bonjour");
}

TEST(LocalizedStringInDeviceLanguage, CachedBundleKeepsItsLocalization) {
  TemporaryDirectory directory;
  GlobalLanguages platform({"fr-FR", "en-US"});
  ScopedServices scoped(platform);
  const Bundle bundle = copyOfBundle(directory, kEnglishFrenchBundle, "a");
  EXPECT_EQ(greeting(bundle), "Bonjour");
  platform.set({"en-US"});
  EXPECT_EQ(greeting(bundle), "Bonjour");
  // A hit reads no preferences.
  EXPECT_EQ(platform.reads(), 1);
}

TEST(LocalizedStringInDeviceLanguage, TwoBundlesKeepSeparateEntries) {
  TemporaryDirectory directory;
  GlobalLanguages platform({"fr-FR", "en-US"});
  ScopedServices scoped(platform);
  const Bundle first = copyOfBundle(directory, kEnglishFrenchBundle, "first");
  const Bundle second = copyOfBundle(directory, kGermanEnglishBundle, "second");
  EXPECT_EQ(greeting(first), "Bonjour");

  // The second bundle chooses with the list in effect at its own first call.
  platform.set({"de-DE", "en-US"});
  EXPECT_EQ(greeting(second), "Hallo aus dem zweiten Bündel");
  EXPECT_EQ(greeting(first), "Bonjour");

  // The same contents under another path are another bundle.
  platform.set({"en-GB"});
  EXPECT_EQ(greeting(copyOfBundle(directory, kEnglishFrenchBundle, "third")), "Hello");
  EXPECT_EQ(greeting(second), "Hallo aus dem zweiten Bündel");
  EXPECT_EQ(greeting(first), "Bonjour");
}

TEST(LocalizedStringInDeviceLanguage, BundleWithoutLocalizationsGetsNoEntry) {
  TemporaryDirectory directory;
  GlobalLanguages platform({"fr-FR", "en-US"});
  ScopedServices scoped(platform);
  const Bundle bundle = copyOfBundle(directory, kUnlocalizedBundle, "a");
  EXPECT_EQ(greeting(bundle), "Hello without localizations");
  EXPECT_EQ(greeting(bundle), "Hello without localizations");
  // Without an entry the matching runs again at every call.
  EXPECT_EQ(platform.reads(), 2);
}

TEST(LocalizedStringInDeviceLanguage, MissingDirectoryGivesAbsent) {
  GlobalLanguages platform({"fr-FR"});
  ScopedServices scoped(platform);
  EXPECT_EQ(greeting(Bundle("/nonexistent/tongwell-bundle")), std::nullopt);
}

}  // namespace
}  // namespace tongwell
