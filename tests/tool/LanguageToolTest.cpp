// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/TemporaryDirectory.h"
#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;
using testing::TemporaryDirectory;

using testing::expectToolAnswers;

// Checks the commands that report the user's and the device's languages and those that match, rank
// or extend lists of them. Settings reach the tool only through the environment of a run: a test
// writes preferences.json into a temporary directory and points XDG_CONFIG_HOME or XDG_CONFIG_DIRS
// at it, or sets LANG, LANGUAGE or the platform bundle. Those directories have to stay alive until
// the runs that read them are over. Commands given their lists as arguments need none of this.
TEST(LanguageToolTest, ListsFromThePreferenceFiles) {
  TemporaryDirectory user;
  TemporaryDirectory host;
  user.write("tongwell/preferences.json",
             R"({"FerrowLanguages": ["fr-CA", "en-US"], "SystemLanguages": ["en-US", "zh-TW", "en-GB"],
                 "DeviceLanguage": "de_AT"})");
  host.write("tongwell/preferences.json", R"({"FerrowLanguages": ["de-DE"]})");
  const std::map<std::string, std::string> both = {{"XDG_CONFIG_HOME", user.path().string()},
                                                   {"XDG_CONFIG_DIRS", host.path().string()}};
  const std::map<std::string, std::string> hostOnly = {{"XDG_CONFIG_DIRS", host.path().string()}};
  TemporaryDirectory emptyUser;
  // An empty list in the user's file does not count as an answer: the host's list is used, as if
  // the user had none.
  emptyUser.write("tongwell/preferences.json", R"({"FerrowLanguages": []})");
  const std::map<std::string, std::string> emptyUserList = {{"XDG_CONFIG_HOME", emptyUser.path().string()},
                                                            {"XDG_CONFIG_DIRS", host.path().string()}};
  // The user's file goes before the host's, and without either the preferred languages fall back
  // to en-US while the system languages stay empty. Base languages are listed once: en-US, zh-TW
  // and en-GB give en and zh-Hant. The device language is printed as stored in the file, but one
  // taken from LANG loses its encoding and gets a hyphen.
  expectToolAnswers({
      {{"global-preferred-languages"}, R"(["fr-CA","en-US"])", both},
      {{"global-preferred-languages"}, R"(["de-DE"])", hostOnly},
      {{"global-preferred-languages"}, R"(["de-DE"])", emptyUserList},
      {{"global-preferred-languages"}, R"(["en-US"])"},
      {{"base-system-languages"}, R"(["en","zh-Hant"])", both},
      {{"base-system-languages"}, "[]"},
      {{"device-language"}, R"("de_AT")", both},
      {{"device-language"}, R"("fr-FR")", {{"LANG", "fr_FR.UTF-8"}}},
  });
}

// A bundle that doesn't exist gives an empty list, not an error.
TEST(LanguageToolTest, DeviceLanguagesAreThePlatformBundlesLocalizations) {
  expectToolAnswers({
      {{"device-languages"},
       R"(["en","fr"])",
       {{"TONGWELL_PLATFORM_BUNDLE", TONGWELL_TEST_BINARY_DIR "/testbundle"}}},
      {{"device-languages"}, "[]", {{"TONGWELL_PLATFORM_BUNDLE", "/nonexistent/bundle"}}},
  });
}

// The answer follows the order of preference but uses the available spelling: fr-CA finds fr-FR
// first, then en-US finds en-GB. An empty --available gives the preferences back, whereas leaving
// the option out gives an empty list.
TEST(LanguageToolTest, MatchedLanguages) {
  expectToolAnswers({
      {{"matched-languages", "--available", "en-GB,fr-FR", "--preferred", "fr-CA,en-US"},
       R"(["fr-FR","en-GB"])"},
      {{"matched-languages", "--available", "en-GB,fr-FR", "--preferred", "ja"}, "[]"},
      {{"matched-languages", "--available", "", "--preferred", "zxx"}, R"(["zxx"])"},
      {{"matched-languages", "--preferred", "en"}, "[]"},
      {{"matched-languages", "--available", "en", "--preferred", ""}, "[]"},
  });
}

// The related form keeps the precision of its source: hi gives hi-Latn, hi-IN gives hi-Latn-IN.
// When added to a list it goes before its source, except that a source in first place keeps that
// place and is followed by it.
TEST(LanguageToolTest, RelatedLanguages) {
  expectToolAnswers({
      {{"related-languages", "hi-IN"}, R"(["hi-Latn-IN"])"},
      {{"related-languages", "hi"}, R"(["hi-Latn"])"},
      {{"related-languages", "zh-HK"}, R"(["yue-Hant-HK"])"},
      {{"related-languages", "en-US"}, "[]"},
      {{"add-related-languages", "en-US", "hi-IN"}, R"(["en-US","hi-Latn-IN","hi-IN"])"},
      {{"add-related-languages", "hi-IN", "en-US"}, R"(["hi-IN","hi-Latn-IN","en-US"])"},
      {{"add-related-languages"}, "[]"},
  });
}

// Spaces around an item are dropped, and an option holding only spaces is an empty list, as the
// row with zxx shows. A blank item beside a comma, or a blank argument of its own, is refused
// instead.
TEST(LanguageToolTest, ListItemsAreTrimmedAndAnEmptyItemIsAnErrorOfUse) {
  expectToolAnswers({
      {{"matched-languages", "--available", "en, fr, de-DE", "--preferred", "fr-CH, fr, en, de"},
       R"(["fr","en","de-DE"])"},
      {{"matched-languages", "--available", " ", "--preferred", "zxx"}, R"(["zxx"])"},
      {{"abbreviations", " fr"}, R"(["FR"])"},
      {{"minimized-languages", " en-GB ", "fr-CA"}, R"(["en-GB","en"])"},
  });
  // The two spellings are compared with each other, which keeps the overview's own layout out of
  // this test.
  EXPECT_EQ(runTool({"overview", "--languages", "fr-CH, de-CH"}).out,
            runTool({"overview", "--languages", "fr-CH,de-CH"}).out);
  // The first list names its type because the element type of the braces is deduced from it; the
  // others then convert to it.
  for (const std::vector<std::string>& misuse :
       {std::vector<std::string>{"matched-languages", "--available", "en,,fr", "--preferred", "fr"},
        {"matched-languages", "--available", "en, ", "--preferred", "fr"},
        {"rank-items", "en", "--system", ",en"},
        {"abbreviations", "fr", " "},
        {"spoken-languages", ""}}) {
    const auto result = runTool(misuse);
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(misuse);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("empty item"), std::string::npos) << result.err;
  }
}

// LANG names no language here, so the order comes from LANGUAGE, split at the colon. German finds
// de-DE and then French fr; English is left out of a match but only moved last in a ranking.
TEST(LanguageToolTest, TheUsersLanguagesAreTheDefaultPreferences) {
  const std::map<std::string, std::string> germanThenFrench = {{"LANGUAGE", "de:fr"}, {"LANG", "C.UTF-8"}};
  expectToolAnswers({
      {{"matched-languages", "--available", "en,fr,de-DE"}, R"(["de-DE","fr"])", germanThenFrench},
      {{"rank-items", "en", "fr", "de"}, R"(["de","fr","en"])", germanThenFrench},
      {{"minimized-languages"}, R"(["de-DE","de"])", germanThenFrench},
  });
}

// Languages are ordered by their q weight, and one without a weight counts as 1. So de;q=0.5,
// en_us, fr;q=0.9 is read as en, fr, de whatever the written order. A lone * matches nothing here.
TEST(LanguageToolTest, PreferencesMayBeAnAcceptLanguageValue) {
  expectToolAnswers({
      {{"matched-languages", "--available", "en,fr,de-DE", "--preferred", "de;q=0.5, en_us, fr;q=0.9"},
       R"(["en","fr","de-DE"])"},
      {{"matched-languages", "--available", "en,fr,de-DE", "--accept-language", "de;q=0.5, en, fr;q=0.9"},
       R"(["en","fr","de-DE"])"},
      {{"matched-languages", "--available", "en,fr", "--preferred", "*"}, "[]"},
      {{"matched-languages", "--available", "en,fr", "--accept-language", ""}, "[]"},
      {{"rank-items", "en", "fr", "de", "--preferred", "fr;q=0.8, de"}, R"(["de","fr","en"])"},
      {{"rank-items", "en", "fr", "de", "--accept-language", "fr;q=0.8, de"}, R"(["de","fr","en"])"},
  });
  // The two options exclude each other even when they agree.
  const auto both =
      runTool({"matched-languages", "--available", "en", "--preferred", "en", "--accept-language", "en"});
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
}

}  // namespace
}  // namespace tongwell
