#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

namespace tongwell::platform::internal {
namespace {

namespace fs = std::filesystem;

// A constant, not a path object: a host's global constructor may reach the
// store before any run-time initializer of this file has run.
constexpr const char* kRelativeFile = "tongwell/preferences.json";

// An environment variable that is set and not empty.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

// `name`'s value as a directory, when it is set and absolute.
std::optional<fs::path> absoluteDirectory(const char* name) {
  std::optional<std::string> value = environment(name);
  if (!value) return std::nullopt;
  fs::path directory(std::move(*value));
  if (!directory.is_absolute()) return std::nullopt;
  return directory;
}

std::optional<fs::path> userFile() {
  // Relative values of the XDG variables are to be ignored.
  if (std::optional<fs::path> home = absoluteDirectory("XDG_CONFIG_HOME")) return *home /= kRelativeFile;
  if (std::optional<fs::path> home = absoluteDirectory("HOME")) return (*home /= ".config") /= kRelativeFile;
  return std::nullopt;
}

std::optional<fs::path> hostFile() {
  const std::string dirs = environment("XDG_CONFIG_DIRS").value_or("/etc/xdg");
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const fs::path dir(dirs.substr(start, end - start));
    if (dir.is_absolute()) {
      const fs::path file = dir / kRelativeFile;
      struct stat info;
      if (lstat(file.c_str(), &info) == 0) return file;
    }
    start = end + 1;
  }
  return std::nullopt;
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

FileIdentity identityOf(const struct stat& info) {
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool operator==(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool operator==(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
         a.changed == b.changed;
}

// The whole content of a regular file no larger than the cap, and the
// identity of the file it was read from. O_NONBLOCK keeps a FIFO put in the
// file's place from blocking the open.
std::optional<std::string> readSmallFile(const fs::path& file, FileIdentity& identity) {
  FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  identity = identityOf(info);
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
    const ssize_t got = read(fd.get(), content.data() + filled, content.size() - filled);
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

timespec currentTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

// The preference file of each level as the calling thread last parsed it,
// reused only when the file had settled before it was read. Every call still
// looks at the file's status, and any change of its identity reads it again.
class ParsedFiles {
 public:
  // The value under `key`, valid until the thread's next call.
  const nlohmann::json& value(PreferenceLevel level, const fs::path& file, std::string_view key) {
    Entry& entry = entries_[level == PreferenceLevel::kUser ? 0 : 1];
    struct stat info;
    if (entry.reusable && entry.file.native() == file.native() && stat(file.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode) && identityOf(info) == entry.identity) {
      return valueOf(entry.document, key);
    }
    entry = Entry{};
    // Taken before the read, so that a change during the read counts as recent.
    const timespec now = currentTime();
    FileIdentity identity{};
    const std::optional<std::string> content = readSmallFile(file, identity);
    if (!content) return noValue();
    entry.document = nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/false);
    if (content->size() <= kMaxKeptFileSize && isSettled(identity.changed, now)) {
      entry.file = file;
      entry.identity = identity;
      entry.reusable = true;
    }
    return valueOf(entry.document, key);
  }

 private:
  struct Entry {
    fs::path file;
    FileIdentity identity{};
    nlohmann::json document;
    bool reusable = false;
  };
  Entry entries_[2];
};

// The stored value under `key`, or null when there is none; valid until the
// thread's next call.
const nlohmann::json& storedValue(PreferenceLevel level, std::string_view key) {
  const std::optional<fs::path> file = preferenceFile(level);
  if (!file) return noValue();
  thread_local ParsedFiles parsed;
  return parsed.value(level, *file, key);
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

std::optional<fs::path> preferenceFile(PreferenceLevel level) {
  return level == PreferenceLevel::kUser ? userFile() : hostFile();
}

std::optional<std::vector<std::string>> storedList(PreferenceLevel level, std::string_view key) {
  const nlohmann::json& value = storedValue(level, key);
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
  const nlohmann::json& value = storedValue(level, key);
  if (!isUsableString(value)) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace tongwell::platform::internal
