#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/Facilities.h"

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

// The whole content of a regular file no larger than the cap. O_NONBLOCK
// keeps a FIFO put in the file's place from blocking the open.
std::optional<std::string> readSmallFile(const fs::path& file) {
  FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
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

// The whole file parsed. The parser ends its input at a NUL byte, which no
// JSON text holds, so a file holding one is malformed rather than cut short.
nlohmann::json parsedDocument(const std::string& content) {
  if (content.find('\0') != std::string::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
}

// A preference file's bytes and their parse.
struct ParsedFile {
  std::string bytes;
  nlohmann::json document;
};

// The last parse of each preference file that the process read, shared by
// all threads and reused only for the same bytes.
class ParsedFiles {
 public:
  // The file as it is now; null when it cannot be read.
  std::shared_ptr<const ParsedFile> parsed(const fs::path& file) {
    std::optional<std::string> content = readSmallFile(file);
    if (!content) return nullptr;
    std::shared_ptr<const ParsedFile> kept;
    {
      std::lock_guard lock(mutex_);
      kept = kept_.find(file.native()).value_or(nullptr);
    }
    if (kept && kept->bytes == *content) return kept;
    nlohmann::json document = parsedDocument(*content);
    auto fresh = std::make_shared<const ParsedFile>(ParsedFile{std::move(*content), std::move(document)});
    if (fresh->bytes.size() <= kMaxKeptFileSize) {
      std::lock_guard lock(mutex_);
      kept_.insert(file.native(), fresh);
    }
    return fresh;
  }

 private:
  std::mutex mutex_;
  SizeLimitedCache<std::string, std::shared_ptr<const ParsedFile>> kept_{kKeptFiles};
};

// The level's file as it is now; null when there is none or it cannot be read.
std::shared_ptr<const ParsedFile> storedFile(PreferenceLevel level) {
  const std::optional<fs::path> file = preferenceFile(level);
  if (!file) return nullptr;
  static ParsedFiles parsed;
  return parsed.parsed(*file);
}

// The value under `key` of a level's file, or null when there is none.
const nlohmann::json& storedValue(const std::shared_ptr<const ParsedFile>& file, std::string_view key) {
  return file ? valueOf(file->document, key) : noValue();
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
  const std::shared_ptr<const ParsedFile> file = storedFile(level);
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
  const std::shared_ptr<const ParsedFile> file = storedFile(level);
  const nlohmann::json& value = storedValue(file, key);
  if (!isUsableString(value)) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace tongwell::platform::internal
