// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace tongwell::platform {
namespace {

using List = std::vector<std::string>;
namespace fs = std::filesystem;

// Every test runs against its own user and host configuration directories,
// with none of the machine's locale variables in effect.
class PreferencesTest : public ::testing::Test {
 protected:
  // The first host directory, named empty, is not created here, so tests that keep this setting
  // also check that the search passes a directory holding no file.
  PreferencesTest() {
    environment_.set("XDG_CONFIG_HOME", user_.path().string());
    environment_.set("XDG_CONFIG_DIRS", (host_.path() / "empty").string() + ":" + host_.path().string());
    // No value means unset, which is not the same as set to an empty string. A locale variable
    // left over from the machine would come before the stored languages in userPreferredLanguages.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      environment_.set(name, std::nullopt);
  }

  fs::path writeUser(const std::string& json) const { return user_.write("tongwell/preferences.json", json); }
  fs::path writeHost(const std::string& json) const { return host_.write("tongwell/preferences.json", json); }
  // Only names the path and creates nothing. Tests that put a link, a directory or a pipe there
  // must first make the parent directory.
  fs::path userFile() const { return user_.path() / "tongwell" / "preferences.json"; }

  const Services& real() const { return services(); }

  testing::TemporaryDirectory user_;
  testing::TemporaryDirectory host_;
  // Declared last so that it is destroyed first, before the directories that its variables name.
  testing::ScopedEnvironment environment_;
};

TEST_F(PreferencesTest, ReadsTheUsersLevelAndTheHostsApart) {
  writeHost(R"({"FerrowLanguages": ["de-DE"], "SystemLanguages": ["fr", "de"]})");
  // Only the host has stored the key, and the user's level does not borrow from it.
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);
  EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), (List{"de-DE"}));

  writeUser(R"({"FerrowLanguages": ["ja", "en-GB"]})");
  // The parentheses around the list are for the preprocessor, which does not see braces as
  // grouping and would split the macro's arguments at the comma.
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), (List{"ja", "en-GB"}));
  // The value for any user of the host is the host's, whatever one user stored.
  EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), (List{"de-DE"}));
  // A key missing from the user's file still comes from the host's.
  EXPECT_EQ(real().platformSystemLanguages(), (List{"fr", "de"}));
  EXPECT_EQ(real().globalPreferenceValue("Missing"), std::nullopt);
}

TEST_F(PreferencesTest, AnEmptyUserListLeavesTheHostsList) {
  writeUser(R"({"FerrowLanguages": []})");
  writeHost(R"({"FerrowLanguages": ["de-DE"]})");
  // For the preferred languages an empty user list counts as no choice, and the search goes on to
  // the host's file.
  EXPECT_EQ(real().userPreferredLanguages(), List{"de-DE"});
  writeUser(R"({"FerrowLanguages": ["ja"]})");
  // The host still has de-DE stored, so this shows that a user list with entries comes first.
  EXPECT_EQ(real().userPreferredLanguages(), List{"ja"});
}

TEST_F(PreferencesTest, AnEmptyListIsNotAbsent) {
  writeUser(R"({"SystemLanguages": []})");
  // Reading a single key keeps the difference between empty and absent; it is
  // userPreferredLanguages that passes over an empty list.
  EXPECT_EQ(real().globalDomainValue("SystemLanguages"), List{});
}

TEST_F(PreferencesTest, BadFilesAndValuesAreAbsent) {
  // One bad entry spoils the whole value, so a list of fr and 7 does not give fr. The rows with a
  // NUL need explicit lengths to carry the text past it: the JSON object is 27 characters, so 28
  // takes in exactly one NUL after it.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"empty file", ""},
      {"not JSON", "FerrowLanguages = fr"},
      {"truncated JSON", R"({"FerrowLanguages": ["fr")"},
      {"top level is a list", R"(["fr"])"},
      {"value is a string", R"({"FerrowLanguages": "fr"})"},
      {"value is an object", R"({"FerrowLanguages": {"fr": 1}})"},
      {"list holds a number", R"({"FerrowLanguages": ["fr", 7]})"},
      {"list holds null", R"({"FerrowLanguages": [null]})"},
      {"list holds a list", R"({"FerrowLanguages": [["fr"]]})"},
      {"string holds a NUL", R"({"FerrowLanguages": ["fr\u0000CA"]})"},
      {"malformed UTF-8", "{\"FerrowLanguages\": [\"fr\xff\"]}"},
      {"JSON then a NUL and more", std::string("{\"FerrowLanguages\": [\"fr\"]}\0{{{ not json", 39)},
      {"JSON then a NUL", std::string("{\"FerrowLanguages\": [\"fr\"]}\0", 28)},
      {"JSON then more JSON", R"({"FerrowLanguages": ["fr"]} {})"},
  };
  for (const auto& [name, json] : rows) {
    // The same text goes through the user's file and then the host's, so both readers are held to
    // the same rules.
    writeUser(json);
    EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt) << name;
    writeHost(json);
    EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), std::nullopt) << name;
  }
}

TEST_F(PreferencesTest, WhitespaceAroundTheObjectIsAllowed) {
  // Only whitespace may follow the object; a NUL or a second object there makes the whole file
  // absent, as the rows above show.
  writeUser(" \n\t{\"FerrowLanguages\": [\"fr\"]}\r\n  ");
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
}

TEST_F(PreferencesTest, ALongLanguageListKeepsTheFirstOfEachLanguageInOrder) {
  // 400,000 distinct entries, then each of them again: de-duplication that
  // compared every entry with those before it would take many minutes.
  constexpr int kDistinct = 400'000;
  std::string list;
  List expected;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kDistinct; ++i) {
      // Counting from 100,000 keeps every number at six digits, v100000 to v499999. Each variant
      // is then 7 characters, within the 5 to 8 that a language tag allows.
      const std::string variant = "v" + std::to_string(100'000 + i);
      list += "fr_FR_" + variant + ":";
      // Filled in the first round only, so anything the second round adds to the answer makes the
      // comparison fail.
      if (round == 0) expected.push_back("fr-FR-" + variant);
    }
  }
  testing::ScopedEnvironment scoped;
  scoped.set("LANGUAGE", list);
  // LANGUAGE counts only when a locale is in effect, so LANG must be set as well. Its own fr-FR is
  // not expected in the answer, because the list takes its place.
  scoped.set("LANG", "fr_FR.UTF-8");
  EXPECT_EQ(real().userPreferredLanguages(), expected);
}

TEST_F(PreferencesTest, MissingFileIsAbsent) {
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);
  EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), std::nullopt);
  // This question has no absent answer and gives an empty list instead.
  EXPECT_EQ(real().platformSystemLanguages(), List{});
}

TEST_F(PreferencesTest, OversizedFileIsAbsent) {
  const fs::path file = writeUser(R"({"FerrowLanguages": ["fr"]})");
  // Read once while small, to show that the later absence comes from the size and that the earlier
  // answer is not kept past the change.
  ASSERT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
  // Sparse, so the 100 MB cost nothing; the valid JSON head must not be read.
  const int fd = open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  // Growing a file this way leaves its first bytes as they were and makes the rest read as zeros.
  ASSERT_EQ(ftruncate(fd, 100 * 1024 * 1024), 0);
  close(fd);
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);
}

TEST_F(PreferencesTest, SymlinkLoopAndDirectoryAreAbsent) {
  fs::create_directories(userFile().parent_path());
  // The link names its own path, so following it never arrives at a file and opening it fails.
  fs::create_symlink(userFile(), userFile());
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);

  fs::remove(userFile());
  // A directory can be opened for reading like a file, so the reader has to cope with more than a
  // failed open.
  fs::create_directory(userFile());
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);

  fs::remove(userFile());
  // Opening a pipe for reading normally waits until a writer comes, and none does here. A reader
  // that opened it that way would hang the test instead of failing it.
  ASSERT_EQ(mkfifo(userFile().c_str(), 0600), 0);
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);
}

// A link is followed to a file of its directory's owner, never to another's.
TEST_F(PreferencesTest, ALinkIsFollowedOnlyToAFileOfTheDirectorysOwner) {
  testing::TemporaryDirectory elsewhere;
  const fs::path target = elsewhere.write("list.json", R"({"FerrowLanguages": ["fr"]})");
  fs::create_directories(userFile().parent_path());
  fs::create_symlink(target, userFile());
  // The target lies in another directory but has the same owner as the link's directory, and that
  // is enough.
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
  // Skipping leaves the test here, so without root the two cases of a foreign owner below are not
  // run.
  if (geteuid() != 0) GTEST_SKIP() << "giving the file another owner needs root";
  // Running as root, the directory belongs to user 0, so any other id makes the target someone
  // else's.
  ASSERT_EQ(chown(target.c_str(), 4321, 4321), 0);
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);
  // Not through a link, the file is the directory's to hold.
  fs::remove(userFile());
  // Same content and, after the next line, same foreign owner as the refused target. The missing
  // link is the only difference, so it alone explains the opposite answer.
  fs::copy_file(target, userFile());
  ASSERT_EQ(chown(userFile().c_str(), 4321, 4321), 0);
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
}

TEST_F(PreferencesTest, FileIsReadAgainOnEveryCall) {
  writeUser(R"({"FerrowLanguages": ["fr"]})");
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
  // As many bytes as before and written straight after the read, so neither the size nor a coarse
  // change time need tell the two versions apart.
  writeUser(R"({"FerrowLanguages": ["it"]})");
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"it"});
}

TEST(PreferenceFiles, SettleOnlyAfterTheSettleTime) {
  const timespec changed{1000, 500};
  // The rows place the settle time at 2 seconds, with the boundary included. At 1002 s and 499 ns
  // the whole seconds already differ by 2 but one nanosecond is lacking, so comparing seconds
  // alone would answer wrongly. A change time ahead of the clock gives a negative age and must not
  // count as settled.
  const struct {
    const char* name;
    timespec now;
    bool settled;
  } rows[] = {
      {"at the change", changed, false},
      {"a nanosecond short", {1002, 499}, false},
      {"exactly the settle time", {1002, 500}, true},
      {"an hour later", {4600, 0}, true},
      {"a change time in the future", {999, 0}, false},
  };
  for (const auto& row : rows) EXPECT_EQ(isSettled(changed, row.now), row.settled) << row.name;
}

// A file that settled before it was read, whose parse is kept: every change
// must still show at once.
TEST_F(PreferencesTest, ASettledFileIsReadAgainWhenItsIdentityChanges) {
  const fs::path first = user_.write("first.json", R"({"FerrowLanguages": ["fr"]})");
  const fs::path second = user_.write("second.json", R"({"FerrowLanguages": ["it"]})");
  fs::create_directories(userFile().parent_path());
  fs::create_symlink(first, userFile());
  // Both files were written before this wait, so both have settled by the time either is read. The
  // extra 100 ms keeps the test clear of the exact boundary.
  std::this_thread::sleep_for(kSettleTime + std::chrono::milliseconds(100));
  ASSERT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
  // Asked twice on purpose: the first read may keep its parse, and the second may be answered from
  // it.
  ASSERT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});

  // Another settled file of the same size, perhaps of the same change time.
  fs::remove(userFile());
  // The path stays the same but now leads to a different file, so a parse kept by path alone would
  // still say fr.
  fs::create_symlink(second, userFile());
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"it"});
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"it"});

  // The same file rewritten in place with as many bytes.
  user_.write("second.json", R"({"FerrowLanguages": ["de"]})");
  // The second file's parse may have been kept by the reads above, and the path, file and size are
  // all unchanged. Only the new change time gives the rewrite away.
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"de"});

  // The link stays and now leads nowhere; a kept parse must not answer for a file that is gone.
  fs::remove(second);
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), std::nullopt);
}

TEST_F(PreferencesTest, AChangeThroughASharedMappingShowsAtTheNextCall) {
  const std::string json = R"({"FerrowLanguages": ["fr"]})";
  const fs::path file = writeUser(json);
  // A shared mapping that can be written needs a descriptor open for both reading and writing.
  const int fd = open(file.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  void* mapping = mmap(nullptr, json.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping outlives its descriptor. Closing before the check also means that a failed mapping
  // leaves nothing open.
  close(fd);
  ASSERT_NE(mapping, MAP_FAILED);
  char* text = static_cast<char*>(mapping);
  // The offset is 22, just inside the quotes. Writing two letters over two letters keeps the size
  // and leaves the JSON well formed at each step.
  const size_t language = json.find("fr");
  // The first write through the mapping may move the file's times; later
  // writes to the same dirty page move nothing, whenever they come.
  std::memcpy(text + language, "it", 2);
  // After this wait the file looks settled by its times, which is when a parse might be kept.
  std::this_thread::sleep_for(kSettleTime + std::chrono::milliseconds(100));
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"it"});
  // The file's identity, size and times can all be as they were at the last read, so a reader
  // going by them alone would still answer it. The contents have to be looked at.
  std::memcpy(text + language, "de", 2);
  EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"de"});
  munmap(mapping, json.size());
}

TEST_F(PreferencesTest, ThreadsShareOneParseOfAFile) {
  // About 64 KiB of short strings: a parse of some megabytes.
  std::string json = R"({"FerrowLanguages": ["fr"], "Filler": [)";
  while (json.size() < kMaxKeptFileSize - 16) json += R"("x",)";
  // The loop adds 4 characters at a time and stops at 13 below the limit or sooner. These 5 more
  // leave the file at least 8 under it, so its size does not keep the parse from being kept.
  json += R"("x"]})";
  writeUser(json);
  constexpr int kThreads = 32;
  // Adds the blocks served from the heap to those mapped on their own, as malloc may give large
  // requests a mapping that the first figure leaves out.
  const auto heapInUse = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  // Two latches hold the threads still for the measurement: this one tells the test that all have
  // read, and the other keeps them alive until the figure is taken. A thread that had ended would
  // have freed whatever it kept for itself.
  std::latch read(kThreads);
  std::latch measured(1);
  std::vector<std::thread> threads;
  const size_t before = heapInUse();
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"fr"});
      read.count_down();
      measured.wait();  // alive, with whatever the thread keeps
    });
  }
  read.wait();
  const size_t after = heapInUse();
  // Must come before the joins, since each thread waits on this latch and joining first would
  // never return.
  measured.count_down();
  for (std::thread& thread : threads) thread.join();
  // Under AddressSanitizer the heap is not malloc's, and both figures stay put.
  EXPECT_LT(after - std::min(after, before), size_t{16} << 20);
}

TEST_F(PreferencesTest, HostFileIsTheFirstDirectoryThatHoldsOne) {
  testing::TemporaryDirectory first;
  first.write("tongwell/preferences.json", "not JSON");
  writeHost(R"({"FerrowLanguages": ["de"]})");
  // The relative entry comes first and must not end the search. The next directory holds a file,
  // and that settles the matter even though the file cannot be parsed.
  environment_.set("XDG_CONFIG_DIRS", "relative/dir:" + first.path().string() + ":" + host_.path().string());
  // The first holder is malformed; later directories are not consulted.
  EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), std::nullopt);
}

TEST_F(PreferencesTest, OnlyTheFirstDirectoriesOfTheHostsListAreRead) {
  writeHost(R"({"FerrowLanguages": ["de"]})");
  std::string directories;
  // Puts 15,000 directories that do not exist in front of the one that holds the file, which
  // pushes it past the part of the list that is read.
  for (int i = 0; i < 15'000; ++i) directories += (host_.path() / std::to_string(i)).string() + ":";
  environment_.set("XDG_CONFIG_DIRS", directories + host_.path().string());
  EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), std::nullopt);
  // Cuts the list down to its first directory and the host's. The first colon followed by a slash
  // ends the first entry, and the added 1 keeps that colon as the separator. The file is then
  // found, so its place in the list was what hid it.
  environment_.set("XDG_CONFIG_DIRS",
                   directories.substr(0, directories.find(":/", 0) + 1) + host_.path().string());
  EXPECT_EQ(real().globalPreferenceValue("FerrowLanguages"), List{"de"});
}

TEST_F(PreferencesTest, UserFileFallsBackToHomeDotConfig) {
  testing::TemporaryDirectory home;
  home.write(".config/tongwell/preferences.json", R"({"FerrowLanguages": ["sv"]})");
  environment_.set("HOME", home.path().string());
  // An unset variable and a relative path are treated alike: both lead to .config under HOME.
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>("rel")}) {
    environment_.set("XDG_CONFIG_HOME", value);
    EXPECT_EQ(real().globalDomainValue("FerrowLanguages"), List{"sv"}) << value.value_or("(unset)");
  }
}

struct EnvironmentRow {
  const char* name;
  // Unset and empty are different inputs, which is why these are optional; one row sets LC_ALL to
  // an empty string and expects LANG to be used.
  std::optional<std::string> language, lcAll, lcMessages, lang;
  List expected;
};

TEST_F(PreferencesTest, PreferredLanguagesFollowTheEnvironmentAsGettextReadsIt) {
  // This list is the answer whenever the environment names no language, so ja-JP and ko in a row
  // mean that the variables were passed over.
  writeUser(R"({"FerrowLanguages": ["ja-JP", "ko"]})");
  const std::nullopt_t unset = std::nullopt;
  // LC_ALL, LC_MESSAGES and LANG are tried in that order to find the locale, and LANGUAGE then
  // replaces its language unless the locale is C or missing. The list pt_BR:pt::en gives pt-BR, pt
  // and en: the empty item is dropped, and the fr-FR of LANG is not added at the end.
  const std::vector<EnvironmentRow> rows = {
      {"LANG alone", unset, unset, unset, "fr_CA.UTF-8", {"fr-CA"}},
      {"codeset and modifier go", unset, unset, unset, "de_DE.ISO-8859-15@euro", {"de-DE"}},
      {"script modifier", unset, unset, unset, "sr_RS.UTF-8@latin", {"sr-Latn-RS"}},
      {"LC_ALL wins", unset, "it_IT.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", {"it-IT"}},
      {"LC_MESSAGES before LANG", unset, unset, "es_ES.UTF-8", "fr_FR.UTF-8", {"es-ES"}},
      {"empty LC_ALL is unset", unset, "", unset, "pt_BR.UTF-8", {"pt-BR"}},
      {"LANGUAGE list", "pt_BR:pt::en", unset, unset, "fr_FR.UTF-8", {"pt-BR", "pt", "en"}},
      {"LANGUAGE skips bad entries", "xx-1:\xc3\xa9:nl", unset, unset, "fr_FR.UTF-8", {"nl"}},
      {"LANGUAGE ignored in C", "pt_BR", unset, unset, "C", {"ja-JP", "ko"}},
      {"LANGUAGE honoured in C.UTF-8", "pt_BR", "C.UTF-8", unset, unset, {"pt-BR"}},
      {"C.UTF-8 alone names no language", unset, unset, unset, "C.UTF-8", {"ja-JP", "ko"}},
      {"POSIX", unset, "POSIX", unset, unset, {"ja-JP", "ko"}},
      {"nothing set", unset, unset, unset, unset, {"ja-JP", "ko"}},
      {"LANGUAGE without a locale", "de", unset, unset, unset, {"ja-JP", "ko"}},
      {"unusable locale", unset, unset, unset, "\xff\xfe", {"ja-JP", "ko"}},
  };
  for (const EnvironmentRow& row : rows) {
    // Made anew for each row, and all four variables are set or unset below, so no row sees a
    // value from the one before.
    testing::ScopedEnvironment scoped;
    scoped.set("LANGUAGE", row.language);
    scoped.set("LC_ALL", row.lcAll);
    scoped.set("LC_MESSAGES", row.lcMessages);
    scoped.set("LANG", row.lang);
    EXPECT_EQ(real().userPreferredLanguages(), row.expected) << row.name;
  }
}

TEST_F(PreferencesTest, PreferredLanguagesEndInEnglish) {
  EXPECT_EQ(real().userPreferredLanguages(), List{"en-US"});
  // An empty stored list does not end the search either; it goes on to the same last resort as no
  // file at all.
  writeUser(R"({"FerrowLanguages": []})");
  EXPECT_EQ(real().userPreferredLanguages(), List{"en-US"});
  EXPECT_EQ(real().mainBundlePreferredLocalizations(), List{"en-US"});
}

TEST_F(PreferencesTest, DeviceLanguageIsStoredOrFirstPreferred) {
  writeUser(R"({"FerrowLanguages": ["nl-BE", "fr"]})");
  // No device language is stored yet, so the first of the user's preferred languages stands in.
  EXPECT_EQ(real().platformDeviceLanguage(), "nl-BE");
  writeHost(R"({"DeviceLanguage": "da"})");
  EXPECT_EQ(real().platformDeviceLanguage(), "da");
  // The value has to be a string. A list holding one counts as absent, and the answer goes back to
  // the user's first language.
  writeHost(R"({"DeviceLanguage": ["da"]})");
  EXPECT_EQ(real().platformDeviceLanguage(), "nl-BE");
}

TEST_F(PreferencesTest, DeviceCapabilitiesComeFromTheStore) {
  EXPECT_FALSE(real().deviceCapability("marigold"));
  writeHost(R"({"DeviceCapabilities": ["marigold"]})");
  EXPECT_TRUE(real().deviceCapability("marigold"));
  // Names are compared whole, so the beginning of a stored name is not enough.
  EXPECT_FALSE(real().deviceCapability("mari"));
  // Here the value has to be a list, so a bare string grants nothing even when it equals the name
  // asked for.
  writeHost(R"({"DeviceCapabilities": "marigold"})");
  EXPECT_FALSE(real().deviceCapability("marigold"));
}

TEST_F(PreferencesTest, FixedCapabilitiesAreThoseFirstRead) {
  // Written before the first question, because the list found then is the one that
  // fixedDeviceCapability goes on answering from.
  writeHost(R"({"DeviceCapabilities": ["marigold"]})");
  EXPECT_TRUE(real().fixedDeviceCapability("marigold"));
  EXPECT_FALSE(real().fixedDeviceCapability("mari"));
  writeHost(R"({"DeviceCapabilities": []})");
  // The host's file no longer lists the name, yet the fixed answer stands, while deviceCapability
  // below reads the file again and sees the change.
  EXPECT_TRUE(real().fixedDeviceCapability("marigold"));
  EXPECT_FALSE(real().deviceCapability("marigold"));
}

}  // namespace
}  // namespace tongwell::platform
