// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/CompiledResource.h"
#include "support/PassThroughServices.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedServices.h"
#include "support/TemporaryDirectory.h"

namespace tongwell::platform {
namespace {

using List = std::vector<std::string>;

// Calls services() anew each time, so no reference is held from before a test installs its own
// services.
const Services& real() { return services(); }

// Compiled by the build from tests/data/bundle: root, en and fr.
const Bundle testBundle(TONGWELL_TEST_BINARY_DIR "/testbundle");

// The root table is compiled into the bundle but is not listed as a localization. A trailing slash
// on the path changes nothing, and a missing directory gives an empty list, not an error.
TEST(Bundles, LocalizationsAreTheInstalledLocales) {
  List localizations = real().bundleLocalizations(testBundle);
  std::sort(localizations.begin(), localizations.end());
  // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
  // two macro arguments.
  EXPECT_EQ(localizations, (List{"en", "fr"}));
  EXPECT_EQ(real().bundleLocalizations(Bundle(TONGWELL_TEST_BINARY_DIR "/testbundle/")), localizations);
  EXPECT_EQ(real().bundleLocalizations(Bundle(TONGWELL_TEST_BINARY_DIR "/no-such-bundle")), List{});
}

TEST(Bundles, IcuDataOffersIcuLocales) {
  const List localizations = real().bundleLocalizations(Bundle(""));
  EXPECT_EQ(localizations, real().availableLocaleIdentifiers());
  // Guards the comparison above, which two empty lists would also pass.
  EXPECT_NE(std::find(localizations.begin(), localizations.end(), "fr_CA"), localizations.end());
}

TEST(Bundles, StringsComeFromExactlyThatLocalization) {
  // The key with a NUL is given its length, 5 + 1 + 3 = 9, since the constructor from a C string
  // would stop at "greet". Such a key must be absent, not cut short at the NUL.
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
  // The rows name the localization first, while bundleLocalizedString takes the key first.
  for (const auto& [localization, key, expected] : rows) {
    EXPECT_EQ(real().bundleLocalizedString(testBundle, key, localization), expected)
        << localization << " " << key;
  }
}

TEST(Bundles, WithoutALocalizationTheUsersLanguagesChoose) {
  testing::ScopedEnvironment environment;
  // The bundle has no fr_BE, so the choice must step from it to fr before it tries the second
  // language, en, which would answer "Hello".
  environment.set("LANGUAGE", "fr_BE:en");
  environment.set("LC_ALL", "fr_BE.UTF-8");
  EXPECT_EQ(real().bundleLocalizedString(testBundle, "greeting", ""), "Bonjour");
}

TEST(Bundles, MissingDirectoryHasNoStrings) {
  EXPECT_EQ(real().bundleLocalizedString(Bundle("/nonexistent/bundle"), "greeting", "en"), std::nullopt);
  // The length 6 keeps the NUL and the x after "/tmp". Passed on as a C string, this path would
  // name /tmp, a different directory.
  EXPECT_EQ(real().bundleLocalizedString(Bundle(std::string("/tmp\0x", 6)), "greeting", "en"), std::nullopt);
}

TEST(Bundles, EnvironmentChoosesThePlatformAndLibraryBundles) {
  testing::ScopedEnvironment environment;
  environment.set("TONGWELL_PLATFORM_BUNDLE", std::nullopt);
  environment.set("TONGWELL_RESOURCE_DIR", std::nullopt);
  EXPECT_EQ(real().platformBundle(), Bundle(""));
  EXPECT_FALSE(real().libraryBundle().path().empty());

  // Changed within the same process after both bundles were already asked for, so platformBundle
  // must read the environment again and not keep its first answer.
  environment.set("TONGWELL_PLATFORM_BUNDLE", testBundle.path());
  environment.set("TONGWELL_RESOURCE_DIR", "/opt/resources");
  EXPECT_EQ(real().platformBundle(), testBundle);
  EXPECT_EQ(real().libraryBundle(), Bundle("/opt/resources"));
}

TEST(Bundles, RelativeAndEmptyEnvironmentDirectoriesAreIgnored) {
  testing::ScopedEnvironment environment;
  // Only an absolute path counts. A relative one would depend on the working directory, so the
  // library bundle falls back to the directory set by the build.
  for (const char* value : {"", "relative/bundle", "./bundle"}) {
    environment.set("TONGWELL_PLATFORM_BUNDLE", value);
    environment.set("TONGWELL_RESOURCE_DIR", value);
    EXPECT_EQ(real().platformBundle(), Bundle("")) << value;
    EXPECT_EQ(real().libraryBundle(), Bundle(TONGWELL_DEFAULT_RESOURCE_DIR)) << value;
  }
}

// The platform with its fault messages kept.
class LoggingServices : public testing::PassThroughServices {
 public:
  // True whatever the log mask says, so code that asks before it composes a message still sends it
  // here.
  bool faultLogEnabled() const override { return true; }
  void faultLog(std::string_view message) const override { messages.emplace_back(message); }
  // Mutable because faultLog is const in the interface. Each message is copied out of its view,
  // which need not outlive the call. There is no lock, so this suits a test that logs from one
  // thread.
  mutable List messages;
};

// A copy of the test bundle, with `damaged` (if any) replaced by `bytes`.
void copyTestBundle(const std::filesystem::path& directory, const std::string& damaged,
                    const std::string& bytes) {
  std::filesystem::create_directories(directory);
  // Expects a flat directory of regular files. copy_file without an error code throws on a failure
  // or an existing target, so a partial copy does not go unnoticed.
  for (const auto& entry : std::filesystem::directory_iterator(testBundle.path())) {
    std::filesystem::copy_file(entry.path(), directory / entry.path().filename());
  }
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before the caller reads the bundle.
  if (!damaged.empty()) std::ofstream(directory / damaged, std::ios::binary | std::ios::trunc) << bytes;
}

// The index file that crashed ICU's reader: a header cut short.
const std::string kTruncatedIndex("\x00\x00\xda\x27\x14\x00\x00\x00\x00\x00\x02\x00ResB\x02", 17);

TEST(Bundles, MalformedFilesMakeTheirLocalizationsAbsent) {
  struct Row {
    std::string damaged;
    List localizations;
    std::optional<std::string> english, french;
  };
  // Damage to the index empties the list, yet strings can still be read by name. Damage to en or
  // fr takes away that localization alone, even though the index still names it. Damage to root
  // takes away all, though the files of en and fr are intact.
  const std::vector<Row> rows = {
      {"", {"en", "fr"}, "Hello", "Bonjour"},       {"res_index.res", {}, "Hello", "Bonjour"},
      {"en.res", {"fr"}, std::nullopt, "Bonjour"},  {"fr.res", {"en"}, "Hello", std::nullopt},
      {"root.res", {}, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    testing::TemporaryDirectory scratch;
    const Bundle bundle((scratch.path() / "bundle").string());
    copyTestBundle(bundle.path(), row.damaged, kTruncatedIndex);
    List localizations = real().bundleLocalizations(bundle);
    std::sort(localizations.begin(), localizations.end());
    EXPECT_EQ(localizations, row.localizations) << row.damaged;
    EXPECT_EQ(real().bundleLocalizedString(bundle, "greeting", "en"), row.english) << row.damaged;
    EXPECT_EQ(real().bundleLocalizedString(bundle, "greeting", "fr"), row.french) << row.damaged;
  }
}

TEST(Bundles, AMalformedFileIsReportedOnceWithItsPathEscaped) {
  LoggingServices logging;
  // Declared after `logging`, so it is destroyed first and the logger outlives its installation.
  testing::ScopedServices installed(logging);
  testing::TemporaryDirectory scratch;
  // A newline is legal in a file name, and written raw it would let a directory's name start a
  // line of its own in the log. The message must show it as a backslash and an n.
  const std::filesystem::path directory = scratch.path() / "forged\nline";
  copyTestBundle(directory, "en.res", kTruncatedIndex);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(real().bundleLocalizedString(Bundle(directory.string()), "greeting", "en"), std::nullopt);
  }
  // Three failed reads, one message. The check is fatal because the next line indexes the list.
  ASSERT_EQ(logging.messages.size(), 1u);
  EXPECT_NE(logging.messages[0].find("forged\\nline/en.res"), std::string::npos) << logging.messages[0];
}

// Names in an index that are no locale names are not offered.
TEST(Bundles, IndexNamesThatAreNoLocaleNamesAreLeftOut) {
  testing::TemporaryDirectory scratch;
  // In order: no language, a trailing separator, 150 letters, a control character written as a
  // quoted escape, and a leading digit. Only the last two, fr and en_US_POSIX, are locale names.
  const std::string names = "_US en_ " + std::string(150, 'a') + " \"x\\u001b\" 1x fr en_US_POSIX";
  std::string index = "res_index:table(nofallback) { InstalledLocales { ";
  for (size_t start = 0; start < names.size();) {
    // After the last name find answers npos, which min turns into the text's length; start then
    // becomes one more than that and the loop ends.
    const size_t end = std::min(names.find(' ', start), names.size());
    index += names.substr(start, end - start) + " { \"\" } ";
    start = end + 1;
  }
  // Only the index is written. That fr is still offered shows that a listed name needs no file
  // beside it, unlike a file that is there but malformed.
  scratch.write("res_index.res", testing::compiledResource("res_index", index + "} }"));
  List localizations = real().bundleLocalizations(Bundle(scratch.path().string()));
  std::sort(localizations.begin(), localizations.end());
  EXPECT_EQ(localizations, (List{"en_US_POSIX", "fr"}));
}

// The mappings in this process of files under `directory`.
size_t mappingsUnder(const std::filesystem::path& directory) {
  std::ifstream maps("/proc/self/maps");
  size_t count = 0;
  for (std::string line; std::getline(maps, line);) {
    // The path is the last column, after a space. The closing slash keeps a sibling such as
    // /tmp/ab from counting for /tmp/a.
    if (line.find(" " + directory.string() + "/") != std::string::npos) ++count;
  }
  return count;
}

// ICU reads checked copies, never the files: however many directories and
// spellings of them a process reads, none of their files stays mapped.
TEST(Bundles, NoBundleFileStaysMapped) {
  testing::TemporaryDirectory scratch;
  const std::filesystem::path directory = scratch.path() / "bundle";
  copyTestBundle(directory, "", "");
  std::filesystem::create_directory(scratch.path() / "sub");
  for (int i = 0; i < 20; ++i) {
    // Gives 20 different strings for one directory: i = 3 yields "sub" + "///" + "/../bundle" +
    // "/.". The sub directory must exist for ".." to resolve through it.
    std::string spelling = (scratch.path() / "sub").string() + std::string(i, '/') + "/../bundle";
    if (i % 2 == 1) spelling += "/.";
    EXPECT_EQ(real().bundleLocalizedString(Bundle(spelling), "greeting", "en"), "Hello") << spelling;
  }
  // Directories of hard links to one bundle's files.
  for (int i = 0; i < 500; ++i) {
    const std::filesystem::path linked = scratch.path() / ("linked" + std::to_string(i));
    std::filesystem::create_directory(linked);
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      // The links share their files' inodes but have paths of their own, so resolving a path
      // cannot reduce these directories to one.
      std::filesystem::create_hard_link(entry.path(), linked / entry.path().filename());
    }
    EXPECT_EQ(real().bundleLocalizedString(Bundle(linked.string()), "greeting", "fr"), "Bonjour") << i;
  }
  // The kernel lists resolved paths. Were the temporary directory reached through a symbolic link,
  // its unresolved path would match no line and the count would be 0 whatever was mapped.
  EXPECT_EQ(mappingsUnder(std::filesystem::canonical(scratch.path())), 0u);
}

}  // namespace
}  // namespace tongwell::platform
