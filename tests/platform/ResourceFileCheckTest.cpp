// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ResourceFileCheck.h"
#include "support/CompiledResource.h"
#include "support/TemporaryDirectory.h"

namespace tongwell::platform {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The genrb output of every format version for the fuzz target's seed bundle.
std::map<std::string, std::string> seedFiles() {
  // Keyed by file name, so a test can fetch one file with at() and the order does not depend on
  // the directory listing.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(TONGWELL_SOURCE_DIR "/fuzz/corpus/resource_bundle")) {
    files[entry.path().filename().string()] = readFile(entry.path());
  }
  return files;
}

std::string compiled(const std::string& name, const std::string& source) {
  return testing::compiledResource(name, source);
}

// Overwrites four bytes in the host's byte order; offset + 4 must not exceed the size. memcpy does
// not need the offset to be aligned.
void patch32(std::string& bytes, size_t offset, uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);
}

TEST(ResourceFileCheck, GenrbFilesOfEveryFormatVersionAreSound) {
  const std::map<std::string, std::string> files = seedFiles();
  // Without this count an empty or incomplete corpus directory would let the loop pass with little
  // or nothing checked.
  ASSERT_EQ(files.size(), 15u);
  for (const auto& [name, bytes] : files) {
    const ResourceFileVerdict verdict = checkResourceBytes(bytes);
    EXPECT_TRUE(verdict.sound) << name;
    // The suffixes select the bundles with a known relation to others: an alias to fr, an explicit
    // parent, or no fallback. The format version in front of the suffix does not matter.
    if (name.ends_with("-en.res")) {
      EXPECT_EQ(verdict.aliasedLocales, std::vector<std::string>{"fr"}) << name;
    }
    if (name.ends_with("-fr_CA.res")) {
      EXPECT_EQ(verdict.parent, "fr") << name;
    }
    if (name.ends_with("-res_index.res")) {
      EXPECT_TRUE(verdict.noFallback) << name;
    }
  }
}

TEST(ResourceFileCheck, EveryTruncationFails) {
  for (const auto& [name, bytes] : seedFiles()) {
    // The longest prefix tried is four bytes short of the file: for 100 bytes the lengths run from
    // 0 to 96. Cuts of one to three bytes are not covered.
    for (size_t length = 0; length + 4 <= bytes.size(); ++length) {
      EXPECT_FALSE(checkResourceBytes(std::string_view(bytes).substr(0, length)).sound)
          << name << " " << length;
    }
  }
}

TEST(ResourceFileCheck, DamagedHeadersAndOffsetsFail) {
  const std::string good = seedFiles().at("v2-root.res");
  // The undamaged file must pass first, or the failures below would prove nothing about the
  // damage.
  ASSERT_TRUE(checkResourceBytes(good).sound);
  // Offsets in the data: the header is 32 bytes, then the root word and the index.
  struct Damage {
    const char* what;
    size_t offset;
    uint32_t value;
  };
  // Each row replaces one 32-bit word and aims at one check. On a little-endian host 0x27da'fff0
  // at offset 0 changes the header size and keeps the magic, while 0x2800'0020 keeps the size of
  // 32 and changes the magic.
  const std::vector<Damage> damages = {
      {"header size past the end", 0, 0x27da'fff0},
      {"magic", 0, 0x2800'0020},
      {"big-endian data", 8, 0x0002'0001},
      {"format", 12, 0x4253'6552},
      {"format version 4", 16, 4},
      {"root is a string", 32, 0x0000'0001},
      {"root past the end", 32, 0x2fff'ffff},
      {"index too short", 36, 4},
      {"keys past the bundle", 40, 0x00ff'ffff},
      {"bundle past the file", 48, 0x00ff'ffff},
      {"uses a pool bundle", 56, 4},
      {"pool string limit", 56, 0x0001'0000},
  };
  for (const Damage& damage : damages) {
    // A fresh copy for each row, so that damages do not add up and hide which one was caught.
    std::string bytes = good;
    patch32(bytes, damage.offset, damage.value);
    EXPECT_FALSE(checkResourceBytes(bytes).sound) << damage.what;
  }
}

TEST(ResourceFileCheck, TheSeventeenByteIndexFails) {
  // The explicit length is needed because the literal starts with a NUL byte: without it the
  // string would be empty and this would repeat the check below.
  EXPECT_FALSE(
      checkResourceBytes(std::string("\x00\x00\xda\x27\x14\x00\x00\x00\x00\x00\x02\x00ResB\x02", 17)).sound);
  EXPECT_FALSE(checkResourceBytes("").sound);
}

// An alias may start with a locale name, /LOCALE or /ICUDATA. Refused are names with a path
// separator or "..", a name of 120 characters, a parent that is not a string, another leading
// directory and an empty alias.
TEST(ResourceFileCheck, NamesOfOtherFilesMustStayInTheDirectory) {
  const std::vector<std::pair<std::string, bool>> sources = {
      {"x { %%Parent { \"fr\" } }", true},
      {"x { a:alias { \"fr/greeting\" } }", true},
      {"x { a:alias { \"/LOCALE/greeting\" } }", true},
      {"x { a:alias { \"/ICUDATA/lang/Languages\" } }", true},
      {"x { %%Parent { \"../escape\" } }", false},
      {"x { %%ALIAS { \"sub/dir\" } }", false},
      {"x { %%ALIAS { \"" + std::string(120, 'a') + "\" } }", false},
      {"x { %%Parent:int { 1 } }", false},
      {"x { a:alias { \"../fr/greeting\" } }", false},
      {"x { a:alias { \"/tmp/fr/greeting\" } }", false},
      {"x { a:alias { \"\" } }", false},
  };
  for (const auto& [source, sound] : sources) {
    // The second element of the pair is the expected verdict, so accepted and refused names go
    // through the same line.
    EXPECT_EQ(checkResourceBytes(compiled("x", source)).sound, sound) << source;
  }
}

TEST(ResourceFileCheck, ParentAndAliasLoopsFailTheBundle) {
  testing::TemporaryDirectory directory;
  const auto install = [&](const std::string& name, const std::string& source) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a check reads it.
    std::ofstream(directory.path() / (name + ".res"), std::ios::binary) << compiled(name, source);
  };
  install("root", "root { greeting { \"root\" } }");
  install("aa", "aa { %%Parent { \"bb\" } }");
  install("bb", "bb { %%Parent { \"aa\" } }");
  // A loop of a single file: the bundle names itself.
  install("cc", "cc { %%ALIAS { \"cc\" } }");
  install("dd", "dd { other:alias { \"aa/greeting\" } }");
  // The counterpart that must pass: it has an explicit parent too, but its chain ends at root.
  install("ee", "ee { %%Parent { \"root\" } greeting { \"e\" } }");
  const std::string path = directory.path().string();
  EXPECT_FALSE(bundleFilesAreSound(path, "aa"));
  EXPECT_FALSE(bundleFilesAreSound(path, "cc"));
  EXPECT_FALSE(bundleFilesAreSound(path, "dd"));  // its alias leads into the loop
  EXPECT_TRUE(bundleFilesAreSound(path, "ee"));
  EXPECT_TRUE(bundleFilesAreSound(path, "ee_FR"));  // missing, then ee and root
}

// A %%Parent chain of the longest length passes, one file more fails.
TEST(ResourceFileCheck, ParentChainsAreBounded) {
  testing::TemporaryDirectory directory;
  // p0 is root's child; p<n> names p<n-1>.
  for (size_t i = 0; i <= kMaxBundleFiles; ++i) {
    // The loop runs up to and including the bound, which gives files for the longest chain that
    // passes and for two that are too long.
    const std::string name = "p" + std::to_string(i);
    // p0 names no parent, so its chain goes on to root by the ordinary fallback.
    const std::string parent = i == 0 ? "" : "%%Parent { \"p" + std::to_string(i - 1) + "\" } ";
    directory.write(name + ".res", compiled(name, name + " { " + parent + "s { \"x\" } }"));
  }
  directory.write("root.res", compiled("root", "root { greeting { \"root\" } }"));
  const std::string path = directory.path().string();
  // p<n> needs the n + 1 files p0 to p<n> and root, n + 2 in all. If the bound were 10, p8 would
  // need exactly 10 files and p9 would need 11.
  const std::string longest = "p" + std::to_string(kMaxBundleFiles - 2);  // with root: the bound
  EXPECT_TRUE(bundleFilesAreSound(path, longest));
  // Pins down that root counts towards the bound, which the verdict alone would not show.
  EXPECT_EQ(soundBundleFiles(path, longest)->size(), kMaxBundleFiles);
  EXPECT_FALSE(bundleFilesAreSound(path, "p" + std::to_string(kMaxBundleFiles - 1)));
  EXPECT_FALSE(bundleFilesAreSound(path, "p" + std::to_string(kMaxBundleFiles)));
}

}  // namespace
}  // namespace tongwell::platform
