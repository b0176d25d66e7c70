// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/FindOrBuildCache.h"

namespace tongwell::platform {
namespace {

// A constant, not a path object: a host's global constructor may reach the
// store before any run-time initializer of this file has run.
constexpr const char* kRelativeFile = "tongwell/preferences.json";

// The most directories of XDG_CONFIG_DIRS looked into.
constexpr size_t kMaxConfigDirectories = 32;

// An environment variable that is set and not empty. In a set-user-ID or
// set-group-ID process every variable counts as unset: the caller chose it.
std::optional<std::string> environment(const char* name) {
  const char* value = secure_getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

// `name`'s value as a directory, when it is set and absolute.
std::optional<std::string> absoluteDirectory(const char* name) {
  std::optional<std::string> value = environment(name);
  if (!value || value->front() != '/') return std::nullopt;
  return value;
}

// `relative` under `directory`, with one separator between them as
// std::filesystem joins them; plain text, since building path objects costs
// a process's first read of its preferences more than the read.
std::string joined(std::string directory, std::string_view relative) {
  if (directory.back() != '/') directory += '/';
  directory += relative;
  return directory;
}

std::optional<std::string> userFile() {
  // Relative values of the XDG variables are to be ignored.
  if (std::optional<std::string> home = absoluteDirectory("XDG_CONFIG_HOME"))
    return joined(std::move(*home), kRelativeFile);
  if (std::optional<std::string> home = absoluteDirectory("HOME"))
    return joined(joined(std::move(*home), ".config"), kRelativeFile);
  return std::nullopt;
}

std::optional<std::string> hostFile() {
  const std::string dirs = environment("XDG_CONFIG_DIRS").value_or("/etc/xdg");
  size_t start = 0;
  for (size_t read = 0; start <= dirs.size() && read < kMaxConfigDirectories; ++read) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && dir.front() == '/') {
      const std::string file = joined(std::move(dir), kRelativeFile);
      struct stat info;
      if (lstat(file.c_str(), &info) == 0) return file;
    }
    start = end + 1;
  }
  return std::nullopt;
}

// The level's file as text; see preferenceFile.
std::optional<std::string> levelFile(PreferenceLevel level) {
  return level == PreferenceLevel::kUser ? userFile() : hostFile();
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The whole content of a regular file no larger than the cap. O_NONBLOCK
// keeps a FIFO put in the file's place from blocking the open.
// A symbolic link is followed only to a file of the owner of the link's
// directory, so that a link cannot make the store read another owner's file.
std::optional<std::string> readSmallFile(const std::string& file) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  FileDescriptor direct(open(file.c_str(), kFlags | O_NOFOLLOW));
  const bool linked = direct.get() < 0 && errno == ELOOP;
  FileDescriptor fd(linked ? open(file.c_str(), kFlags) : -1);
  const int opened = linked ? fd.get() : direct.get();
  if (opened < 0) return std::nullopt;
  struct stat info;
  if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (linked) {
    struct stat directory;
    // The file's name always follows a "/" of its directory.
    const std::string parent = file.substr(0, std::max<size_t>(file.rfind('/'), 1));
    if (stat(parent.c_str(), &directory) != 0 || directory.st_uid != info.st_uid) return std::nullopt;
  }
  if (info.st_size < 0 || static_cast<size_t>(info.st_size) > kMaxPreferenceFileSize) return std::nullopt;
  // The file may grow under us: read at most one byte past the cap, so that
  // a file that has grown past it is noticed rather than cut short.
  std::string content(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t filled = 0;
  while (true) {
    if (filled == content.size()) {
      if (content.size() > kMaxPreferenceFileSize) break;
      content.resize(kMaxPreferenceFileSize + 1);
    }
    const ssize_t got = read(opened, content.data() + filled, content.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  if (filled > kMaxPreferenceFileSize) return std::nullopt;
  content.resize(filled);
  return content;
}

// The null value that lookups without a value answer, built on first use.
const nlohmann::json& noValue() {
  static const nlohmann::json none;
  return none;
}

// The value under `key` of a parsed file, or null when there is none.
const nlohmann::json& valueOf(const nlohmann::json& document, std::string_view key) {
  if (!document.is_object()) return noValue();
  auto found = document.find(key);
  if (found == document.end()) return noValue();
  return *found;
}

// The whole file parsed. The parser ends its input at a NUL byte, which no
// JSON text holds, so a file holding one is malformed rather than cut short.
nlohmann::json parsedDocument(const std::string& content) {
  if (content.find('\0') != std::string::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
}

// A preference file's bytes, where they were read. A parse is kept for the
// very bytes it was made from, so it cannot outlive a change of the file.
struct FileContent {
  std::string_view path;
  std::string_view bytes;
};

struct KeptFileContent {
  explicit KeptFileContent(const FileContent& content) : path(content.path), bytes(content.bytes) {}
  std::string path;
  std::string bytes;
};

// Hashes the path and the size only: two contents of one file that have the
// same size share a bucket and are told apart by their bytes.
struct FileContentHash {
  using is_transparent = void;
  size_t operator()(const FileContent& content) const noexcept {
    return std::hash<std::string_view>{}(content.path) ^ (content.bytes.size() * 0x9e3779b97f4a7c15u);
  }
  size_t operator()(const KeptFileContent& content) const noexcept {
    return (*this)(FileContent{content.path, content.bytes});
  }
};

struct FileContentEqual {
  using is_transparent = void;
  static FileContent view(const FileContent& content) { return content; }
  static FileContent view(const KeptFileContent& content) { return {content.path, content.bytes}; }
  template <typename Left, typename Right>
  bool operator()(const Left& left, const Right& right) const noexcept {
    const FileContent a = view(left);
    const FileContent b = view(right);
    return a.path == b.path && a.bytes == b.bytes;
  }
};

using ParsedFiles = FindOrBuildCache<KeptFileContent, nlohmann::json, FileContentHash, FileContentEqual>;

// The parse of a file's bytes. The parses of the last kKeptFiles contents
// no larger than kMaxKeptFileSize are kept, shared by every thread.
std::shared_ptr<const nlohmann::json> parsedContent(const std::string& file, const std::string& content) {
  const auto parse = [&] { return std::make_shared<const nlohmann::json>(parsedDocument(content)); };
  if (content.size() > kMaxKeptFileSize) return parse();
  static auto* const kept = new ParsedFiles(kKeptFiles);
  return kept->findOrBuild(FileContent{file, content}, parse);
}

// The file's parse as the file is now; null when it cannot be read.
std::shared_ptr<const nlohmann::json> parsedFile(const std::string& file) {
  const std::optional<std::string> content = readSmallFile(file);
  if (!content) return nullptr;
  return parsedContent(file, *content);
}

// The level's file as it is now; null when there is none or it cannot be read.
std::shared_ptr<const nlohmann::json> storedFile(PreferenceLevel level) {
  const std::optional<std::string> file = levelFile(level);
  if (!file) return nullptr;
  return parsedFile(*file);
}

// The value under `key` of a level's file, or null when there is none.
const nlohmann::json& storedValue(const std::shared_ptr<const nlohmann::json>& file, std::string_view key) {
  return file ? valueOf(*file, key) : noValue();
}

bool isUsableString(const nlohmann::json& value) {
  return value.is_string() && value.get_ref<const std::string&>().find('\0') == std::string::npos;
}

}  // namespace

bool isSettled(const timespec& changed, const timespec& now) {
  const auto nanoseconds = [](const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  };
  const auto age = nanoseconds(now) - nanoseconds(changed);
  return age >= kSettleTime;
}

std::optional<std::filesystem::path> preferenceFile(PreferenceLevel level) {
  std::optional<std::string> file = levelFile(level);
  if (!file) return std::nullopt;
  return std::filesystem::path(std::move(*file));
}

std::optional<std::vector<std::string>> storedList(PreferenceLevel level, std::string_view key) {
  const std::shared_ptr<const nlohmann::json> file = storedFile(level);
  const nlohmann::json& value = storedValue(file, key);
  if (!value.is_array()) return std::nullopt;
  std::vector<std::string> result;
  result.reserve(value.size());
  for (const nlohmann::json& item : value) {
    if (!isUsableString(item)) return std::nullopt;
    result.push_back(item.get<std::string>());
  }
  return result;
}

std::optional<std::vector<std::string>> storedListOfUserOrHost(std::string_view key) {
  if (auto value = storedList(PreferenceLevel::kUser, key)) return value;
  return storedList(PreferenceLevel::kHost, key);
}

std::optional<std::string> storedString(PreferenceLevel level, std::string_view key) {
  const std::shared_ptr<const nlohmann::json> file = storedFile(level);
  const nlohmann::json& value = storedValue(file, key);
  if (!isUsableString(value)) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace tongwell::platform
