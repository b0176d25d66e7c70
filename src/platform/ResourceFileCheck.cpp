// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The layout checked here is the one ICU's resource reader assumes: a data
// header ("ResB", format 1 to 3), then 32-bit words from the root resource
// on. A resource is a 4-bit type and a 28-bit offset, in 32-bit words from
// the root for the format-1 types and in 16-bit units from the start of the
// 16-bit area for the others. Format 1.1 and later hold an index after the
// root word giving the ends of the keys, the 16-bit area and the bundle.
#include "platform/ResourceFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <unordered_set>

#include "platform/Facilities.h"
#include "platform/LogText.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

enum ResourceType : uint32_t {
  kString = 0,
  kBinary = 1,
  kTable = 2,
  kAlias = 3,
  kTable32 = 4,
  kTable16 = 5,
  kString16 = 6,
  kInteger = 7,
  kArray = 8,
  kArray16 = 9,
  kIntegerVector = 14,
};

// Index entries after the root word.
constexpr uint32_t kIndexKeysTop = 1;
constexpr uint32_t kIndexBundleTop = 3;
constexpr uint32_t kIndexMaxTableLength = 4;
constexpr uint32_t kIndexAttributes = 5;
constexpr uint32_t kIndex16BitTop = 6;

constexpr uint32_t kAttributeNoFallback = 1;
constexpr uint32_t kAttributesOfPools = 2 | 4 | 0xffff'f000;  // pool bundles and pool string limits

// The longest locale name ICU copies into its fixed buffers, NUL excluded.
constexpr size_t kMaxLocaleNameLength = 99;

uint32_t typeOf(uint32_t resource) { return resource >> 28; }
uint32_t offsetOf(uint32_t resource) { return resource & 0x0fff'ffff; }

// A locale name that stays a file name in the same directory.
bool isPlainLocaleName(std::string_view name) {
  if (name.empty() || name.size() > kMaxLocaleNameLength) return false;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

class ResourceChecker {
 public:
  explicit ResourceChecker(std::string_view bytes) : bytes_(bytes) {}

  ResourceFileVerdict run() {
    if (!readHeader() || !readIndex()) return {};
    const uint32_t rootResource = word(0);
    const uint32_t rootType = typeOf(rootResource);
    if (rootType != kTable && rootType != kTable32 && rootType != kTable16) return {};
    atRoot_ = true;
    if (!check(rootResource, 0)) return {};
    verdict_.sound = true;
    return std::move(verdict_);
  }

 private:
  // ---- Raw reads, each within the bundle ----------------------------------

  uint32_t word(size_t index) const {
    uint32_t value;
    std::memcpy(&value, data_ + 4 * index, 4);
    return value;
  }

  // Unit `index` of the 16-bit area; a file without one reads as a single 0.
  uint16_t unit(size_t index) const {
    if (units16_ == nullptr) return 0;
    uint16_t value;
    std::memcpy(&value, units16_ + 2 * index, 2);
    return value;
  }

  uint16_t halfWord(size_t byteOffset) const {
    uint16_t value;
    std::memcpy(&value, data_ + byteOffset, 2);
    return value;
  }

  // ---- Header and index -----------------------------------------------------

  bool readHeader() {
    if (bytes_.size() < 24) return false;
    const auto* header = reinterpret_cast<const unsigned char*>(bytes_.data());
    uint16_t headerSize;
    uint16_t infoSize;
    std::memcpy(&headerSize, header, 2);
    std::memcpy(&infoSize, header + 4, 2);
    if (header[2] != 0xda || header[3] != 0x27) return false;
    if (infoSize < 20 || headerSize < 4 + infoSize || headerSize % 4 != 0 || headerSize > bytes_.size()) {
      return false;
    }
    const bool bigEndian = std::endian::native == std::endian::big;
    if (header[8] != (bigEndian ? 1 : 0) || header[9] != 0 /* ASCII */ || header[10] != 2) return false;
    if (std::memcmp(header + 12, "ResB", 4) != 0) return false;
    major_ = header[16];
    minor_ = header[17];
    if (major_ < 1 || major_ > 3) return false;
    data_ = header + headerSize;
    words_ = (bytes_.size() - headerSize) / 4;
    return true;
  }

  bool readIndex() {
    if (major_ == 1 && minor_ == 0) {
      // No index: keys may lie anywhere in the first 64 KiB.
      if (words_ < 1) return false;
      limit_ = words_;
      keysEnd_ = std::min<size_t>(0x10000, 4 * words_);
      return true;
    }
    if (words_ < 1 + 5) return false;
    const uint32_t indexLength = word(1) & 0xff;
    if (indexLength <= kIndexMaxTableLength || words_ < 1 + indexLength) return false;
    const auto index = [&](uint32_t entry) { return word(1 + entry); };
    const uint32_t bundleTop = index(kIndexBundleTop);
    const uint32_t keysTop = index(kIndexKeysTop);
    if (bundleTop > words_ || bundleTop < 1 + indexLength || keysTop > bundleTop) return false;
    if (major_ >= 3 && (word(1) >> 8) != 0) return false;  // strings in a pool bundle
    if (indexLength > kIndexAttributes) {
      const uint32_t attributes = index(kIndexAttributes);
      if ((attributes & kAttributesOfPools) != 0) return false;
      verdict_.noFallback = (attributes & kAttributeNoFallback) != 0;
    }
    limit_ = bundleTop;
    keysEnd_ = keysTop > 1 + indexLength ? 4 * size_t{keysTop} : 0;
    if (indexLength > kIndex16BitTop && index(kIndex16BitTop) > keysTop) {
      if (index(kIndex16BitTop) > bundleTop) return false;
      units16_ = data_ + 4 * size_t{keysTop};
      units16Count_ = 2 * size_t{index(kIndex16BitTop) - keysTop};
    }
    return true;
  }

  // ---- Keys and strings -------------------------------------------------------

  // The NUL-terminated key at `offset` bytes from the root; absent when it
  // does not end within the keys.
  std::optional<std::string_view> key(uint64_t offset) const {
    if (offset >= keysEnd_) return std::nullopt;
    const auto* start = reinterpret_cast<const char*>(data_) + offset;
    const void* nul = std::memchr(start, '\0', keysEnd_ - offset);
    if (nul == nullptr) return std::nullopt;
    return std::string_view(start, static_cast<size_t>(static_cast<const char*>(nul) - start));
  }

  // The text of a string or alias resource as ASCII when it is; "\x80" stands
  // for any unit beyond it. Absent when the string does not lie in the file.
  std::optional<std::string> text(uint32_t resource) const {
    const uint32_t offset = offsetOf(resource);
    if (typeOf(resource) == kString16) return text16(offset);
    if (offset == 0) return std::string();
    if (uint64_t{offset} + 1 > limit_) return std::nullopt;
    const auto length = static_cast<int32_t>(word(offset));
    // The units, then a NUL.
    if (length < 0 || 4 * (uint64_t{offset} + 1) + 2 * (uint64_t{uint32_t(length)} + 1) > 4 * limit_) {
      return std::nullopt;
    }
    const size_t first = 4 * (size_t{offset} + 1);
    if (halfWord(first + 2 * size_t(length)) != 0) return std::nullopt;
    return ascii(length, [&](size_t i) { return halfWord(first + 2 * i); });
  }

  std::optional<std::string> text16(uint32_t offset) const {
    const size_t count = units16_ == nullptr ? 1 : units16Count_;
    if (offset >= count) return std::nullopt;
    const uint16_t first = unit(offset);
    size_t start = offset + 1;
    uint64_t length;
    if (first < 0xdc00 || first > 0xdfff) {
      // NUL-terminated without a length.
      start = offset;
      length = 0;
      while (start + length < count && unit(start + length) != 0) ++length;
    } else if (first < 0xdfef) {
      length = first & 0x3ff;
    } else if (first < 0xdfff) {
      if (offset + 1 >= count) return std::nullopt;
      length = (uint64_t{first - 0xdfefu} << 16) | unit(offset + 1);
      start = offset + 2;
    } else {
      if (offset + 2 >= count) return std::nullopt;
      length = (uint64_t{unit(offset + 1)} << 16) | unit(offset + 2);
      start = offset + 3;
    }
    if (start + length >= count || unit(start + length) != 0) return std::nullopt;
    return ascii(static_cast<int32_t>(length), [&](size_t i) { return unit(start + i); });
  }

  template <typename UnitAt>
  static std::string ascii(int32_t length, UnitAt unitAt) {
    std::string result;
    result.reserve(std::min<size_t>(static_cast<size_t>(length), 256));
    for (size_t i = 0; i < static_cast<size_t>(length); ++i) {
      const uint16_t u = unitAt(i);
      result += u < 0x80 ? static_cast<char>(u) : '\x80';
      if (result.size() > 1024) break;  // long enough to judge a name
    }
    return result;
  }

  // ---- Resources ----------------------------------------------------------------

  bool check(uint32_t resource, int depth) {
    if (!visited_.insert(resource).second) return true;
    const uint32_t offset = offsetOf(resource);
    switch (typeOf(resource)) {
      case kInteger:
        return true;
      case kString:
      case kString16:
        return text(resource).has_value();
      case kAlias:
        return checkAlias(resource);
      case kBinary:
        return checkVector(offset, 1);
      case kIntegerVector:
        return checkVector(offset, 4);
      case kArray:
        return checkArray(offset, depth);
      case kArray16:
        return checkArray16(offset);
      case kTable:
        return checkTable(offset, depth);
      case kTable32:
        return checkTable32(offset, depth);
      case kTable16:
        return checkTable16(offset);
      default:
        return false;
    }
  }

  // A length word, then that many items of `itemSize` bytes.
  bool checkVector(uint32_t offset, uint64_t itemSize) const {
    if (offset == 0) return true;
    if (uint64_t{offset} + 1 > limit_) return false;
    const auto length = static_cast<int32_t>(word(offset));
    return length >= 0 && 4 * (uint64_t{offset} + 1) + itemSize * uint32_t(length) <= 4 * limit_;
  }

  bool checkArray(uint32_t offset, int depth) {
    if (offset == 0) return true;
    if (depth >= kMaxResourceDepth || !checkVector(offset, 4)) return false;
    const uint32_t count = word(offset);
    for (uint32_t i = 0; i < count; ++i) {
      if (!check(word(size_t{offset} + 1 + i), depth + 1)) return false;
    }
    return true;
  }

  // A count unit, then that many 16-bit string offsets.
  bool checkArray16(uint32_t offset) {
    const size_t count = units16_ == nullptr ? 1 : units16Count_;
    if (offset >= count) return false;
    const uint16_t length = unit(offset);
    if (size_t{offset} + 1 + length > count) return false;
    for (size_t i = 0; i < length; ++i) {
      if (!check(kString16 << 28 | unit(offset + 1 + i), 0)) return false;
    }
    return true;
  }

  // A count, the 16-bit key offsets, padding to a word, the items.
  bool checkTable(uint32_t offset, int depth) {
    if (offset == 0) return true;
    if (depth >= kMaxResourceDepth || uint64_t{offset} + 1 > limit_) return false;
    const size_t start = 4 * size_t{offset};
    const uint16_t count = halfWord(start);
    const size_t items = start + 2 * (1 + size_t{count} + (~count & 1));
    if (items + 4 * size_t{count} > 4 * limit_) return false;
    return checkEntries(
        count, depth, [&](size_t i) { return key(halfWord(start + 2 + 2 * i)); },
        [&](size_t i) { return word(items / 4 + i); });
  }

  // A count word, the 32-bit key offsets, the items.
  bool checkTable32(uint32_t offset, int depth) {
    if (offset == 0) return true;
    if (depth >= kMaxResourceDepth || uint64_t{offset} + 1 > limit_) return false;
    const auto count = static_cast<int32_t>(word(offset));
    if (count < 0 || uint64_t{offset} + 1 + 2 * uint64_t{uint32_t(count)} > limit_) return false;
    const auto keyAt = [&](size_t i) -> std::optional<std::string_view> {
      const auto keyOffset = static_cast<int32_t>(word(offset + 1 + i));
      if (keyOffset < 0) return std::nullopt;  // a key in a pool bundle
      return key(static_cast<uint64_t>(keyOffset));
    };
    return checkEntries(static_cast<size_t>(count), depth, keyAt,
                        [&](size_t i) { return word(offset + 1 + size_t(count) + i); });
  }

  // A count unit, the 16-bit key offsets, the 16-bit string offsets.
  bool checkTable16(uint32_t offset) {
    const size_t count = units16_ == nullptr ? 1 : units16Count_;
    if (offset >= count) return false;
    const uint16_t length = unit(offset);
    if (size_t{offset} + 1 + 2 * size_t{length} > count) return false;
    return checkEntries(
        length, 0, [&](size_t i) { return key(unit(offset + 1 + i)); },
        [&](size_t i) { return uint32_t{kString16 << 28 | unit(offset + 1 + length + i)}; });
  }

  template <typename KeyAt, typename ItemAt>
  bool checkEntries(size_t count, int depth, KeyAt keyAt, ItemAt itemAt) {
    const bool root = atRoot_;
    atRoot_ = false;
    for (size_t i = 0; i < count; ++i) {
      const std::optional<std::string_view> name = keyAt(i);
      if (!name) return false;
      const uint32_t item = itemAt(i);
      if (root && !readRootEntry(*name, item)) return false;
      if (!check(item, depth + 1)) return false;
    }
    return true;
  }

  // The root's entries that ICU reads when it opens the file.
  bool readRootEntry(std::string_view name, uint32_t item) {
    std::optional<std::string>* target = nullptr;
    if (name == "%%Parent") target = &verdict_.parent;
    if (name == "%%ALIAS") target = &verdict_.bundleAlias;
    if (target == nullptr) return true;
    if (target->has_value()) return false;  // named twice
    const uint32_t type = typeOf(item);
    if (type != kString && type != kString16) return false;
    std::optional<std::string> value = text(item);
    if (!value || !isPlainLocaleName(*value)) return false;
    *target = std::move(*value);
    return true;
  }

  // "locale/path" within this directory, "/LOCALE/path" within the locale
  // being opened, or "/ICUDATA/..." in ICU's own data; nothing else.
  bool checkAlias(uint32_t resource) {
    const std::optional<std::string> alias = text(resource);
    if (!alias || alias->empty()) return false;
    if (alias->front() == '/') {
      return alias->starts_with("/LOCALE/") || alias->starts_with("/ICUDATA/") || *alias == "/ICUDATA";
    }
    const std::string locale = alias->substr(0, alias->find('/'));
    if (!isPlainLocaleName(locale)) return false;
    verdict_.aliasedLocales.push_back(locale);
    return true;
  }

  std::string_view bytes_;
  const unsigned char* data_ = nullptr;
  size_t words_ = 0;
  uint8_t major_ = 0;
  uint8_t minor_ = 0;
  size_t limit_ = 0;    // the bundle's end, in words
  size_t keysEnd_ = 0;  // the keys' end, in bytes
  const unsigned char* units16_ = nullptr;
  size_t units16Count_ = 0;
  bool atRoot_ = false;
  std::unordered_set<uint32_t> visited_;
  ResourceFileVerdict verdict_;
};

// ---- Files on disk -------------------------------------------------------------

using FileKey = FileIdentity;

struct FileKeyHash {
  size_t operator()(const FileKey& key) const {
    size_t hash = std::hash<uint64_t>()(key.inode);
    for (uint64_t part : {key.device, uint64_t(key.size), uint64_t(key.modifiedNanoseconds),
                          uint64_t(key.changedNanoseconds), uint64_t(key.changedSeconds)}) {
      hash = hash * 1'000'003 ^ std::hash<uint64_t>()(part);
    }
    return hash;
  }
};

FileKey keyOf(const struct stat& info) {
  return {info.st_dev,          info.st_ino,         info.st_size,        info.st_mtim.tv_sec,
          info.st_mtim.tv_nsec, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

// The bytes from the start of an open file, at most `size` of them.
std::string readFrom(int fd, size_t size) {
  std::string content(size, '\0');
  size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got =
        pread(fd, content.data() + filled, content.size() - filled, static_cast<off_t>(filled));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  // A file that shrank while it was read is judged on what it holds.
  content.resize(filled);
  return content;
}

// The bytes of a regular file no larger than the cap and its key; absent
// otherwise. A file being written while it is read could give a mix of its
// old and new bytes that still reads as a sound bundle: a file whose
// identity changed during the read, or a recently changed one whose second
// reading differs, counts as unreadable until it holds still.
std::optional<std::string> readResourceFile(const std::string& path, FileKey& key) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
      static_cast<uint64_t>(info.st_size) <= kMaxResourceFileSize) {
    key = keyOf(info);
    content = readFrom(fd, static_cast<size_t>(info.st_size));
    struct stat after;
    const bool unchanged = fstat(fd, &after) == 0 && keyOf(after) == key;
    if (!unchanged || (!isSettled(key) && readFrom(fd, content->size() + 1) != *content)) content.reset();
  }
  close(fd);
  return content;
}

timespec currentTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

class VerdictCache {
 public:
  // The verdict on the file at `path`, and in `identity` the identity it was
  // given for; absent when there is no such file.
  std::optional<ResourceFileVerdict> verdict(const std::string& path, std::optional<FileKey>& identity) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    identity = keyOf(info);
    {
      std::lock_guard lock(mutex_);
      if (std::optional<ResourceFileVerdict> kept = verdicts_.find(keyOf(info))) return kept;
    }
    // Taken before the read, so that a change during the read counts as recent.
    const timespec now = currentTime();
    FileKey key = keyOf(info);
    const std::optional<std::string> content = readResourceFile(path, key);
    identity = key;
    ResourceFileVerdict verdict = content ? checkResourceBytes(*content) : ResourceFileVerdict{};
    bool report = false;
    {
      std::lock_guard lock(mutex_);
      // A file changed within the timestamps' resolution may change again
      // without its identity showing it; its verdict is not kept.
      if (isSettled({key.changedSeconds, key.changedNanoseconds}, now)) verdicts_.insert(key, verdict);
      if (!verdict.sound && !reported_.find(key)) {
        reported_.insert(key, true);
        report = true;
      }
    }
    if (report) {
      const Services& platform = services();
      if (platform.faultLogEnabled()) {
        platform.faultLog("tongwell: ignoring the malformed resource file " + escapedForLog(path));
      }
    }
    return verdict;
  }

 private:
  std::mutex mutex_;
  SizeLimitedCache<FileKey, ResourceFileVerdict, FileKeyHash> verdicts_{256};
  SizeLimitedCache<FileKey, bool, FileKeyHash> reported_{256};
};

VerdictCache& verdictCache() {
  static VerdictCache cache;
  return cache;
}

// The next locale of the fallback chain that ICU would load after `name`:
// the %%Parent, else `name` short of its last subtag, else root.
std::optional<std::string> nextInChain(const std::string& name, const ResourceFileVerdict* verdict) {
  if (name == "root" || (verdict != nullptr && verdict->noFallback)) return std::nullopt;
  if (verdict != nullptr && verdict->parent) return verdict->parent;
  const size_t underscore = name.rfind('_');
  if (underscore == std::string::npos || underscore == 0) return "root";
  return name.substr(0, underscore);
}

}  // namespace

ResourceFileVerdict checkResourceBytes(std::string_view bytes) { return ResourceChecker(bytes).run(); }

namespace {

// Walks the files ICU may read to open `name`, asking `verdictOf(locale)` for
// each once: absent for a missing file. False when a file is unsound, the
// chains of %%Parent or %%ALIAS loop, or the files are too many; with at most
// kMaxBundleFiles files, following every chain to its end stays cheap.
template <typename VerdictOf>
bool walkBundleFiles(std::string_view name, VerdictOf verdictOf) {
  std::map<std::string, std::optional<ResourceFileVerdict>> seen;
  std::vector<std::string> pending{"root", std::string(name)};
  while (!pending.empty()) {
    std::string locale = std::move(pending.back());
    pending.pop_back();
    if (seen.count(locale) != 0) continue;
    if (seen.size() == kMaxBundleFiles) return false;
    std::optional<ResourceFileVerdict> verdict = verdictOf(locale);
    if (verdict && !verdict->sound) return false;
    if (verdict) {
      if (verdict->bundleAlias) pending.push_back(*verdict->bundleAlias);
      pending.insert(pending.end(), verdict->aliasedLocales.begin(), verdict->aliasedLocales.end());
    }
    if (std::optional<std::string> next = nextInChain(locale, verdict ? &*verdict : nullptr)) {
      pending.push_back(std::move(*next));
    }
    seen.emplace(std::move(locale), std::move(verdict));
  }
  // ICU follows a %%Parent chain, and a file's %%ALIAS, without end when they loop.
  for (const auto& [start, ignored] : seen) {
    std::set<std::string> chain;
    for (std::optional<std::string> locale = start; locale;) {
      if (!chain.insert(*locale).second) return false;
      const auto found = seen.find(*locale);
      const ResourceFileVerdict* verdict = found != seen.end() && found->second ? &*found->second : nullptr;
      locale = nextInChain(*locale, verdict);
    }
    chain.clear();
    for (std::optional<std::string> locale = start; locale;) {
      if (!chain.insert(*locale).second) return false;
      const auto found = seen.find(*locale);
      locale = found != seen.end() && found->second ? found->second->bundleAlias : std::nullopt;
    }
  }
  return true;
}

}  // namespace

bool isSettled(const FileIdentity& identity) {
  return platform::isSettled({identity.changedSeconds, identity.changedNanoseconds}, currentTime());
}

std::optional<std::vector<BundleFile>> soundBundleFiles(const std::string& directory, std::string_view name) {
  std::vector<BundleFile> files;
  const bool sound = walkBundleFiles(name, [&](const std::string& locale) {
    BundleFile& file = files.emplace_back(BundleFile{locale, std::nullopt, {}});
    return verdictCache().verdict(directory + "/" + locale + ".res", file.identity);
  });
  if (!sound) return std::nullopt;
  return files;
}

std::optional<std::vector<BundleFile>> copiesOfSoundBundleFiles(const std::string& directory,
                                                                std::string_view name) {
  std::vector<BundleFile> files;
  const bool sound =
      walkBundleFiles(name, [&](const std::string& locale) -> std::optional<ResourceFileVerdict> {
        BundleFile& file = files.emplace_back(BundleFile{locale, std::nullopt, {}});
        FileKey key{};
        std::optional<std::string> content = readResourceFile(directory + "/" + locale + ".res", key);
        if (!content) {
          // A missing file is absent, as for the verdicts; anything else that
          // cannot be read fails.
          struct stat info;
          if (stat((directory + "/" + locale + ".res").c_str(), &info) != 0) return std::nullopt;
          return ResourceFileVerdict{};
        }
        file.identity = key;
        file.bytes = std::move(*content);
        return checkResourceBytes(file.bytes);
      });
  if (!sound) return std::nullopt;
  return files;
}

bool bundleFilesAreSound(const std::string& directory, std::string_view name) {
  return soundBundleFiles(directory, name).has_value();
}

}  // namespace tongwell::platform
