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
  emptyUser.write("tongwell/preferences.json", R"({"FerrowLanguages": []})");
  const std::map<std::string, std::string> emptyUserList = {{"XDG_CONFIG_HOME", emptyUser.path().string()},
                                                            {"XDG_CONFIG_DIRS", host.path().string()}};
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

TEST(LanguageToolTest, DeviceLanguagesAreThePlatformBundlesLocalizations) {
  expectToolAnswers({
      {{"device-languages"},
       R"(["en","fr"])",
       {{"TONGWELL_PLATFORM_BUNDLE", TONGWELL_TEST_BINARY_DIR "/testbundle"}}},
      {{"device-languages"}, "[]", {{"TONGWELL_PLATFORM_BUNDLE", "/nonexistent/bundle"}}},
  });
}

TEST(LanguageToolTest, MatchedLanguages) {
  expectToolAnswers({
      {{"matched-languages", "--available", "en-GB,fr-FR", "--preferred", "fr-CA,en-US"},
       R"(["fr-FR","en-GB"])"},
      {{"matched-languages", "--available", "en-GB,fr-FR", "--preferred", "ja"}, "[]"},
      {{"matched-languages", "--available", "", "--preferred", "zxx"}, R"(["zxx"])"},
      {{"matched-languages", "--preferred", "en"}, "[]"},
      {{"matched-languages", "--available", "en"}, "[]"},
  });
}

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

}  // namespace
}  // namespace tongwell
