// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The device's lists as a program linked with libtongwell.so reads them.
#include <gtest/gtest.h>
#include <tongwell/DeviceLanguages.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace tongwell {
namespace {

// Reads the device's language lists through the public API, with two temporary directories
// standing in for the user and system configuration. The files are written between calls in one
// process, so a list cached by the first call would fail here. With no file the answer is "en-US";
// the user's file then replaces the host's list outright instead of merging with it, and "en_GB"
// keeps its underscore.
TEST(GlobalPreferredLanguages, ComeFromThePreferenceFilesOnEveryCall) {
  testing::TemporaryDirectory user;
  testing::TemporaryDirectory host;
  testing::ScopedEnvironment environment;
  environment.set("XDG_CONFIG_HOME", user.path().string());
  environment.set("XDG_CONFIG_DIRS", host.path().string());
  EXPECT_EQ(globalPreferredLanguages(), std::vector<std::string>{"en-US"});
  host.write("tongwell/preferences.json", R"({"FerrowLanguages": ["de-DE"]})");
  EXPECT_EQ(globalPreferredLanguages(), std::vector<std::string>{"de-DE"});
  user.write("tongwell/preferences.json", R"({"FerrowLanguages": ["fr-CA", "en_GB"]})");
  EXPECT_EQ(globalPreferredLanguages(), (std::vector<std::string>{"fr-CA", "en_GB"}));
}

// Checks membership only, so other entries and their order are free to change.
TEST(KeyboardLanguages, AreTheTableAsStored) {
  const std::vector<std::string> languages = keyboardLanguages();
  EXPECT_NE(std::find(languages.begin(), languages.end(), "ff_Adlm"), languages.end());
  EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
}

}  // namespace
}  // namespace tongwell
