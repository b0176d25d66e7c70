#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace tongwell::platform::internal {
namespace {

namespace fs = std::filesystem;

const fs::path kRelativeFile = fs::path("tongwell") / "preferences.json";

// An environment variable that is set and not empty.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

std::optional<fs::path> userFile() {
  // Relative values of the XDG variables are to be ignored.
  if (auto home = environment("XDG_CONFIG_HOME"); home && fs::path(*home).is_absolute()) {
    return fs::path(*home) / kRelativeFile;
  }
  if (auto home = environment("HOME"); home && fs::path(*home).is_absolute()) {
    return fs::path(*home) / ".config" / kRelativeFile;
  }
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

// The stored value under `key`, or null when there is none.
nlohmann::json storedValue(PreferenceLevel level, std::string_view key) {
  const std::optional<fs::path> file = preferenceFile(level);
  if (!file) return nullptr;
  const std::optional<std::string> content = readSmallFile(*file);
  if (!content) return nullptr;
  nlohmann::json document = nlohmann::json::parse(*content, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return nullptr;
  auto found = document.find(key);
  if (found == document.end()) return nullptr;
  return std::move(*found);
}

bool isUsableString(const nlohmann::json& value) {
  return value.is_string() && value.get_ref<const std::string&>().find('\0') == std::string::npos;
}

}  // namespace

std::optional<fs::path> preferenceFile(PreferenceLevel level) {
  return level == PreferenceLevel::kUser ? userFile() : hostFile();
}

std::optional<std::vector<std::string>> storedList(PreferenceLevel level, std::string_view key) {
  const nlohmann::json value = storedValue(level, key);
  if (!value.is_array()) return std::nullopt;
  std::vector<std::string> result;
  result.reserve(value.size());
  for (const nlohmann::json& item : value) {
    if (!isUsableString(item)) return std::nullopt;
    result.push_back(item.get<std::string>());
  }
  return result;
}

std::optional<std::string> storedString(PreferenceLevel level, std::string_view key) {
  const nlohmann::json value = storedValue(level, key);
  if (!isUsableString(value)) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace tongwell::platform::internal
