// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Bundle files that change under a process that keeps reading them: each
// answer is the old string, the new one or absent, never a crash, and the new
// one as soon as the file holds it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Services.h"
#include "support/CompiledResource.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "support/TemporaryDirectory.h"

namespace tongwell {
namespace {

namespace fs = std::filesystem;
using Answer = std::optional<std::string>;

using testing::compiledResource;

// Writes `bytes` into the file at `path` in place, keeping its inode, as
// genrb does.
void rewriteInPlace(const fs::path& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

// Writes `bytes` over the start of the file, keeping its size where it was
// larger: old bytes stay behind the new ones.
void overwriteStart(const fs::path& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  close(fd);
}

// Puts a new file with `bytes` at `path` by renaming it over the old one.
void replace(const fs::path& path, const std::string& bytes) {
  const fs::path fresh = path.string() + ".new";
  rewriteInPlace(fresh, bytes);
  fs::rename(fresh, path);
}

// The platform with its fault messages counted rather than sent to the
// system log, which each damaged version would reach.
class QuietServices : public testing::PassThroughServices {
 public:
  bool faultLogEnabled() const override { return true; }
  void faultLog(std::string_view) const override { ++messages; }
  mutable std::atomic<int> messages = 0;
};

// A bundle of root and fr whose fr file takes turns among versions.
class ChangingBundle {
 public:
  ChangingBundle()
      : installed_(quiet_),
        shortVersion_(compiledResource("fr", "fr { greeting { \"Salut\" } }")),
        longVersion_(
            compiledResource("fr", "fr { greeting { \"" + std::string(300, 'B') + "\" } other { \"x\" } }")),
        otherKeys_(
            compiledResource("fr", "fr { farewell { \"Au revoir\" } a { \"1\" } b { \"2\" } c { \"3\" } }")) {
    directory_.write("root.res", compiledResource("root", "root { rootOnly { \"root\" } }"));
    directory_.write(
        "res_index.res",
        compiledResource("res_index", "res_index:table(nofallback) { InstalledLocales { fr { \"\" } } }"));
    damaged_ = longVersion_;
    std::fill(damaged_.begin() + 64, damaged_.end(), '\xff');
    directory_.write("fr.res", shortVersion_);
  }

  fs::path fr() const { return directory_.path() / "fr.res"; }
  const std::string& shortVersion() const { return shortVersion_; }
  const std::string& longVersion() const { return longVersion_; }
  const std::string& otherKeys() const { return otherKeys_; }
  const std::string& damaged() const { return damaged_; }

  // What the bundle answers for the greeting in fr.
  Answer greeting() const {
    return platform::services().bundleLocalizedString(Bundle(directory_.path().string()), "greeting", "fr");
  }
  std::vector<std::string> localizations() const {
    return platform::services().bundleLocalizations(Bundle(directory_.path().string()));
  }

  // Every answer some version gives.
  std::set<Answer> allowed() const { return {std::nullopt, "Salut", std::string(300, 'B')}; }

 private:
  QuietServices quiet_;
  testing::ScopedServices installed_;
  testing::TemporaryDirectory directory_;
  std::string shortVersion_, longVersion_, otherKeys_, damaged_;
};

TEST(ChangingBundleFiles, EachChangeIsSeenAtTheNextRequest) {
  ChangingBundle bundle;
  const std::string longGreeting(300, 'B');
  ASSERT_EQ(bundle.greeting(), "Salut");
  for (int round = 0; round < 300; ++round) {
    rewriteInPlace(bundle.fr(), bundle.longVersion());
    EXPECT_EQ(bundle.greeting(), longGreeting);
    rewriteInPlace(bundle.fr(), bundle.shortVersion());
    EXPECT_EQ(bundle.greeting(), "Salut");
    rewriteInPlace(bundle.fr(), bundle.otherKeys());
    EXPECT_EQ(bundle.greeting(), std::nullopt);
    overwriteStart(bundle.fr(), bundle.damaged());
    EXPECT_EQ(bundle.greeting(), std::nullopt);
    truncate(bundle.fr().c_str(), 0);
    EXPECT_EQ(bundle.greeting(), std::nullopt);
    replace(bundle.fr(), bundle.longVersion());
    EXPECT_EQ(bundle.greeting(), longGreeting);
    truncate(bundle.fr().c_str(), 100);
    EXPECT_EQ(bundle.greeting(), std::nullopt);
    fs::remove(bundle.fr());
    EXPECT_EQ(bundle.greeting(), std::nullopt);
    replace(bundle.fr(), bundle.shortVersion());
    EXPECT_EQ(bundle.greeting(), "Salut");
    EXPECT_EQ(bundle.localizations(), std::vector<std::string>{"fr"});
    if (::testing::Test::HasFailure()) break;
  }
}

// Files that had settled are looked at again within half a second: a change
// of them answers the old string or the new one at first, then the new one.
TEST(ChangingBundleFiles, AChangeOfSettledFilesIsSeenSoon) {
  ChangingBundle bundle;
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_EQ(bundle.greeting(), "Salut");
  rewriteInPlace(bundle.fr(), bundle.longVersion());
  const Answer first = bundle.greeting();
  EXPECT_TRUE(first == "Salut" || first == std::string(300, 'B')) << first.value_or("(absent)");
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_EQ(bundle.greeting(), std::string(300, 'B'));
}

TEST(ChangingBundleFiles, AWriterThreadNeverCrashesTheReaders) {
  ChangingBundle bundle;
  const std::set<Answer> allowed = bundle.allowed();
  std::atomic<bool> done = false;
  std::thread writer([&] {
    for (int round = 0; round < 2000; ++round) {
      switch (round % 6) {
        case 0:
          rewriteInPlace(bundle.fr(), bundle.longVersion());
          break;
        case 1:
          overwriteStart(bundle.fr(), bundle.damaged());
          break;
        case 2:
          truncate(bundle.fr().c_str(), 0);
          break;
        case 3:
          replace(bundle.fr(), bundle.shortVersion());
          break;
        case 4:
          fs::remove(bundle.fr());
          break;
        case 5:
          replace(bundle.fr(), bundle.otherKeys());
          break;
      }
    }
    done = true;
  });
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      while (!done) {
        const Answer answer = bundle.greeting();
        EXPECT_TRUE(allowed.count(answer) != 0) << answer.value_or("(absent)");
        bundle.localizations();
      }
    });
  }
  writer.join();
  for (std::thread& reader : readers) reader.join();
  replace(bundle.fr(), bundle.shortVersion());
  EXPECT_EQ(bundle.greeting(), "Salut");
}

}  // namespace
}  // namespace tongwell
