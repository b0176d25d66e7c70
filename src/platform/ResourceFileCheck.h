// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The structural check of compiled resource files (.res) in a bundle
// directory, made before ICU reads them. ICU trusts its data files and reads
// every offset in them unchecked, so a truncated or crafted file in a
// directory a caller names would crash the process inside ICU. A file passes
// only when its data header is one ICU accepts, every table, array, string,
// key and alias lies within the file, containers nest at most
// kMaxResourceDepth deep, and the locales it names (%%Parent, %%ALIAS, alias
// targets) are plain locale names in the same directory.
#ifndef TONGWELL_PLATFORM_RESOURCEFILECHECK_H_
#define TONGWELL_PLATFORM_RESOURCEFILECHECK_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tongwell::platform {

// The deepest nesting of tables and arrays a sound file may have.
inline constexpr int kMaxResourceDepth = 64;

// The most files ICU may read to open one localization: its own, its
// parents, root and the files its aliases lead to.
inline constexpr size_t kMaxBundleFiles = 64;

// The largest resource file that is read at all.
inline constexpr size_t kMaxResourceFileSize = 32 << 20;

// What the check of one file's bytes found. The locales are only filled for
// a sound file.
struct ResourceFileVerdict {
  bool sound = false;
  bool noFallback = false;                  // the file asks for no parents
  std::optional<std::string> parent;        // its %%Parent
  std::optional<std::string> bundleAlias;   // its %%ALIAS: the file stands for another
  std::vector<std::string> aliasedLocales;  // the locales its alias resources point into
};

// The verdict on the bytes of one .res file.
ResourceFileVerdict checkResourceBytes(std::string_view bytes);

// What a file's status says of it: two files with one identity hold the same
// bytes once the identity is settled.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  int64_t changedSeconds = 0, changedNanoseconds = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Whether the file was last changed long enough ago that any further change
// shows in its identity, whatever the resolution of its timestamps.
bool isSettled(const FileIdentity& identity);

// One file ICU may read to open a localization: its locale ("fr", "root"),
// its identity (absent for a missing file) and, for a copy, its bytes.
struct BundleFile {
  std::string locale;
  std::optional<FileIdentity> identity;
  std::string bytes;
};

// The files ICU may read to open the localization `name` (an ICU base name
// such as "fr_CA", "root" or "res_index") of the bundle directory
// `directory`, `name`'s own first: the localization's file, its parents,
// root, and the files its aliases lead to, transitively. Missing files are
// listed without an identity (ICU finds nothing there). Absent when one of
// them is unsound, %%Parent or %%ALIAS chains loop, or there are more than
// kMaxBundleFiles. Verdicts are kept per
// file identity, and an unsound file is reported once through the fault log.
std::optional<std::vector<BundleFile>> soundBundleFiles(const std::string& directory, std::string_view name);

// The same files as soundBundleFiles, each read once and its bytes checked:
// the copies are the bytes that passed, whatever happens to the files since.
std::optional<std::vector<BundleFile>> copiesOfSoundBundleFiles(const std::string& directory,
                                                                std::string_view name);

// Whether soundBundleFiles finds every file sound.
bool bundleFilesAreSound(const std::string& directory, std::string_view name);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_RESOURCEFILECHECK_H_
