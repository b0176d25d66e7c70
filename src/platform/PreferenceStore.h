// The global preference store: one JSON object per level, the user's at
// $XDG_CONFIG_HOME/tongwell/preferences.json (default ~/.config) and the
// host's in the first directory of $XDG_CONFIG_DIRS (default /etc/xdg) that
// holds tongwell/preferences.json.
//
// Files are read on every call, so changes show at once. A file that is
// missing, unreadable, not a regular file, larger than kMaxPreferenceFileSize,
// not a JSON object, or a value of the wrong type, all read as absent.
#ifndef TONGWELL_PLATFORM_PREFERENCESTORE_H_
#define TONGWELL_PLATFORM_PREFERENCESTORE_H_

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tongwell::platform::internal {

enum class PreferenceLevel { kUser, kHost };

// The largest preference file that is read at all.
inline constexpr size_t kMaxPreferenceFileSize = 1 << 20;

// The file of a level; absent when the environment names none (no HOME and
// no absolute XDG_CONFIG_HOME; no host directory holding the file).
std::optional<std::filesystem::path> preferenceFile(PreferenceLevel level);

// The list of strings stored under `key`; absent when the file or the value
// is missing or the value is not a list of strings without NULs.
std::optional<std::vector<std::string>> storedList(PreferenceLevel level, std::string_view key);

// The string stored under `key`; absent as for storedList.
std::optional<std::string> storedString(PreferenceLevel level, std::string_view key);

}  // namespace tongwell::platform::internal

#endif  // TONGWELL_PLATFORM_PREFERENCESTORE_H_
