// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

using testing::expectToolAnswers;

// Gives locale identifiers to the commands that expand, shorten, compare or replace parts of them,
// and checks the answers through expectToolAnswers. Both '-' and '_' are accepted as separators;
// the subtag commands answer with '_', parent-locale with '-'. Results that depend on the device's
// languages get their platform bundle and user language from the environment of the row.
TEST(IdentifierTransformToolTest, LikelySubtagsAndParents) {
  expectToolAnswers({
      {{"add-likely-subtags", "en"}, R"("en_Latn_US")"},
      {{"add-likely-subtags", "zh-TW"}, R"("zh_Hant_TW")"},
      {{"minimize-subtags", "en_Latn_US"}, R"("en_US")"},
      {{"minimize-subtags", "sr_Latn_RS"}, R"("sr_Latn_RS")"},
      {{"parent-locale", "en-AU"}, R"("en-001")"},
      {{"parent-locale", "en"}, R"("root")"},
  });
}

// An empty identifier has an empty base language but no script, hence null. An empty region leaves
// the identifier as written, underscore included, while a real one also adds the script: zh-TW
// with HK gives zh-Hant-HK. --text drops the JSON quotes.
TEST(IdentifierTransformToolTest, BaseLanguagesScriptsAndRegions) {
  expectToolAnswers({
      {{"base-language", "zh-TW"}, R"("zh-Hant")"},
      {{"base-language", "en"}, R"("en")"},
      {{"base-language", ""}, R"("")"},
      {{"script-code", "sr-Latn"}, R"("Latn")"},
      {{"script-code", ""}, "null"},
      {{"replace-region", "zh-TW", "HK"}, R"("zh-Hant-HK")"},
      {{"replace-region", "en_US", ""}, R"("en_US")"},
      {{"--text", "base-language", "zh-TW"}, "zh-Hant"},
  });
}

TEST(IdentifierTransformToolTest, Equivalence) {
  expectToolAnswers({
      {{"equivalent", "--locale", "en", "en_US"}, "true"},
      {{"equivalent", "--locale", "en_GB", "en_US"}, "false"},
  });
  // Without --locale there is nothing to compare en_US with, which is an error of use.
  EXPECT_EQ(runTool({"equivalent", "en_US"}).status, 2);
}

TEST(IdentifierTransformToolTest, MinimizedLanguagesServeTheDeviceOfThePlatformBundle) {
  // The test bundle is localized in en and fr only.
  const std::map<std::string, std::string> device = {
      {"TONGWELL_PLATFORM_BUNDLE", TONGWELL_TEST_BINARY_DIR "/testbundle"}};
  const std::map<std::string, std::string> noDevice = {{"TONGWELL_PLATFORM_BUNDLE", "/nonexistent/bundle"}};
  // German is not among the bundle's languages, so en-US and en are added as a fallback. For fr-CA
  // the bundle's French serves, and English is left out although en-US was asked for.
  expectToolAnswers({
      {{"minimized-languages", "gsw"}, R"(["gsw","en-US","en"])", device},
      {{"minimized-languages", "de-AT"}, R"(["de-DE","de","en-US","en"])", device},
      {{"minimized-languages", "fr-CA", "en-US"}, R"(["fr-CA","fr-FR","fr"])", device},
  });
  // Without a list the tool answers for the user's own settings.
  std::map<std::string, std::string> germanUser = device;
  // The copy keeps the bundle setting, so this user gets the same answer as the explicit de-AT
  // above.
  germanUser["LANG"] = "de_AT.UTF-8";
  expectToolAnswers({
      {{"minimized-languages"}, R"(["de-DE","de","en-US","en"])", germanUser},
      // No device language: the list comes back without duplicates.
      {{"minimized-languages", "de-AT", "fr", "de-AT"}, R"(["de-AT","fr"])", noDevice},
  });
}

}  // namespace
}  // namespace tongwell
