// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The global preference store: one JSON object per level, the user's at
// $XDG_CONFIG_HOME/tongwell/preferences.json (default ~/.config) and the
// host's in the first directory of $XDG_CONFIG_DIRS (default /etc/xdg) that
// holds tongwell/preferences.json.
//
// Every call reads the file's bytes again, so a call sees the file as it is
// when the call reads it, however it was changed (write, rename, truncation,
// a shared mapping, a write whose data arrives late). Only the parse is
// reused: the process keeps the parses of the last kKeptFiles contents no
// larger than kMaxKeptFileSize, each an immutable value shared by every
// thread and reused only for the very bytes it was made from. A file that is
// missing, unreadable, not a regular file, larger than
// kMaxPreferenceFileSize, not a JSON object, or a value of the wrong type,
// all read as absent.
#ifndef TONGWELL_PLATFORM_PREFERENCESTORE_H_
#define TONGWELL_PLATFORM_PREFERENCESTORE_H_

#include <chrono>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tongwell::platform {

enum class PreferenceLevel { kUser, kHost };

// The largest preference file that is read at all.
inline constexpr size_t kMaxPreferenceFileSize = 1 << 20;

// The largest preference file whose parse the process keeps.
inline constexpr size_t kMaxKeptFileSize = 64 << 10;

// How many parses of file contents the process keeps.
inline constexpr size_t kKeptFiles = 8;

// How long ago a file's status must have changed, when it is read, for what
// was learnt from it to be kept by its identity (device, inode, size and
// times): longer than the coarsest timestamps of common file systems, so that
// a change in the same tick as the read cannot go unseen.
inline constexpr std::chrono::seconds kSettleTime{2};

// Whether a file whose status changed at `changed` had settled by `now`:
// `now` lies at least kSettleTime after it (never when `changed` is later).
bool isSettled(const timespec& changed, const timespec& now);

// The file of a level; absent when the environment names none (no HOME and
// no absolute XDG_CONFIG_HOME; no host directory holding the file).
std::optional<std::filesystem::path> preferenceFile(PreferenceLevel level);

// The list of strings stored under `key`; absent when the file or the value
// is missing or the value is not a list of strings without NULs.
std::optional<std::vector<std::string>> storedList(PreferenceLevel level, std::string_view key);

// The list stored under `key` in the user's file, else in the host's; absent
// when neither level has a usable value.
std::optional<std::vector<std::string>> storedListOfUserOrHost(std::string_view key);

// The string stored under `key`; absent as for storedList.
std::optional<std::string> storedString(PreferenceLevel level, std::string_view key);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_PREFERENCESTORE_H_
