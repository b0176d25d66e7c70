#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/ScopedEnvironment.h"

namespace tongwell::platform {
namespace {

using List = std::vector<std::string>;

const Services& real() { return services(); }

// Compiled by the build from tests/data/bundle: root, en and fr.
const Bundle testBundle(TONGWELL_TEST_BINARY_DIR "/testbundle");

TEST(Bundles, LocalizationsAreTheInstalledLocales) {
  List localizations = real().bundleLocalizations(testBundle);
  std::sort(localizations.begin(), localizations.end());
  EXPECT_EQ(localizations, (List{"en", "fr"}));
  EXPECT_EQ(real().bundleLocalizations(Bundle(TONGWELL_TEST_BINARY_DIR "/testbundle/")), localizations);
  EXPECT_EQ(real().bundleLocalizations(Bundle(TONGWELL_TEST_BINARY_DIR "/no-such-bundle")), List{});
}

TEST(Bundles, IcuDataOffersIcuLocales) {
  const List localizations = real().bundleLocalizations(Bundle(""));
  EXPECT_EQ(localizations, real().availableLocaleIdentifiers());
  EXPECT_NE(std::find(localizations.begin(), localizations.end(), "fr_CA"), localizations.end());
}

TEST(Bundles, StringsComeFromExactlyThatLocalization) {
  const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> rows = {
      {"en", "greeting", "Hello"},
      {"fr", "greeting", "Bonjour"},
      {"fr", "farewell", "Au revoir, \xc3\xa0 bient\xc3\xb4t"},
      {"root", "rootOnly", "only in root"},
      // What only a parent holds is missing here.
      {"en", "rootOnly", std::nullopt},
      {"en", "farewell", std::nullopt},
      {"fr_CA", "greeting", std::nullopt},
      {"fr-CA", "greeting", std::nullopt},
      {"de", "greeting", std::nullopt},
      {"en", "missing", std::nullopt},
      {"en", "", std::nullopt},
      {"en", std::string("greet\0ing", 9), std::nullopt},
      {"\xff", "greeting", std::nullopt},
  };
  for (const auto& [localization, key, expected] : rows) {
    EXPECT_EQ(real().bundleLocalizedString(testBundle, key, localization), expected)
        << localization << " " << key;
  }
}

TEST(Bundles, WithoutALocalizationTheUsersLanguagesChoose) {
  testing::ScopedEnvironment environment;
  environment.set("LANGUAGE", "fr_BE:en");
  environment.set("LC_ALL", "fr_BE.UTF-8");
  EXPECT_EQ(real().bundleLocalizedString(testBundle, "greeting", ""), "Bonjour");
}

TEST(Bundles, MissingDirectoryHasNoStrings) {
  EXPECT_EQ(real().bundleLocalizedString(Bundle("/nonexistent/bundle"), "greeting", "en"), std::nullopt);
  EXPECT_EQ(real().bundleLocalizedString(Bundle(std::string("/tmp\0x", 6)), "greeting", "en"), std::nullopt);
}

TEST(Bundles, EnvironmentChoosesThePlatformAndLibraryBundles) {
  testing::ScopedEnvironment environment;
  environment.set("TONGWELL_PLATFORM_BUNDLE", std::nullopt);
  environment.set("TONGWELL_RESOURCE_DIR", std::nullopt);
  EXPECT_EQ(real().platformBundle(), Bundle(""));
  EXPECT_FALSE(real().libraryBundle().path().empty());

  environment.set("TONGWELL_PLATFORM_BUNDLE", testBundle.path());
  environment.set("TONGWELL_RESOURCE_DIR", "/opt/resources");
  EXPECT_EQ(real().platformBundle(), testBundle);
  EXPECT_EQ(real().libraryBundle(), Bundle("/opt/resources"));
}

}  // namespace
}  // namespace tongwell::platform
