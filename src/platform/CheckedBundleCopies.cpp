// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A package is an ICU common-data block whose table of contents points at
// each item ("ToCP"): a data header, then the number of items and, sorted by
// name, a (name, item) pair of pointers for each. Items are named
// "<package>/<locale>.res", as ICU looks them up.
#include "platform/CheckedBundleCopies.h"

#include <unicode/udata.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/FindOrBuildCache.h"
#include "platform/ResourceFileCheck.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

struct PointerEntry {
  const char* name;
  const void* item;
};

constexpr uint16_t kHeaderSize = 32;
constexpr uint16_t kInfoSize = 20;

// The data header of a package: "ToCP", format 1, in the machine's byte
// order and ASCII.
void writeHeader(unsigned char* block) {
  std::memcpy(block, &kHeaderSize, 2);
  block[2] = 0xda;
  block[3] = 0x27;
  std::memcpy(block + 4, &kInfoSize, 2);
  block[8] = U_IS_BIG_ENDIAN;
  block[9] = U_CHARSET_FAMILY;
  block[10] = U_SIZEOF_UCHAR;
  std::memcpy(block + 12, "ToCP", 4);
  block[16] = 1;
}

// What the process has handed ICU. Nothing here is ever freed: ICU keeps
// every package, and reads its items, until the process ends.
class Packages {
 public:
  // The package of the copies among `files` (those with an identity),
  // handed to ICU at its first use; absent beyond the bounds.
  std::optional<std::string> packageOf(const std::vector<BundleFile>& files) {
    const std::lock_guard<std::mutex> guard(lock_);
    size_t newBytes = 0;
    for (const BundleFile& file : files) {
      if (file.identity && copies_.count(file.bytes) == 0) newBytes += file.bytes.size();
    }
    std::string key;
    if (newBytes == 0) {
      key = contentKey(files);
      if (const auto found = packages_.find(key); found != packages_.end()) return found->second;
    }
    if (copiedBytes_ + newBytes > kMaxCopiedBytes || packages_.size() >= kMaxPackages) return std::nullopt;
    for (const BundleFile& file : files) {
      if (file.identity && copies_.count(file.bytes) == 0) {
        const std::string& copy = owned_.emplace_back(file.bytes);
        copies_.insert(copy);
        copiedBytes_ += copy.size();
      }
    }
    if (key.empty()) key = contentKey(files);
    std::optional<std::string> name = registered(files);
    if (name) packages_.emplace(std::move(key), *name);
    return name;
  }

 private:
  // The copy of `bytes`, which must be kept.
  const char* copyOf(std::string_view bytes) const { return copies_.find(bytes)->data(); }

  // The locale and copy of each file present, which name the package's content.
  std::string contentKey(const std::vector<BundleFile>& files) const {
    std::string key;
    for (const BundleFile& file : files) {
      if (!file.identity) continue;
      ((key += file.locale) += '\0') += std::to_string(reinterpret_cast<uintptr_t>(copyOf(file.bytes)));
      key += '\0';
    }
    return key;
  }

  // Builds the block of a new package over the copies and hands it to ICU.
  std::optional<std::string> registered(const std::vector<BundleFile>& files) {
    for (;;) {
      const std::string name = "tongwellres" + std::to_string(++counter_);
      std::vector<std::pair<std::string, const char*>> items;
      for (const BundleFile& file : files) {
        if (file.identity) items.emplace_back(name + "/" + file.locale + ".res", copyOf(file.bytes));
      }
      std::sort(items.begin(), items.end());
      const size_t entriesSize = sizeof(PointerEntry) * items.size();
      size_t namesSize = 0;
      for (const auto& item : items) namesSize += item.first.size() + 1;
      auto owned = std::make_unique<unsigned char[]>(kHeaderSize + 8 + entriesSize + namesSize);
      unsigned char* block = owned.get();
      writeHeader(block);
      const auto count = static_cast<uint32_t>(items.size());
      std::memcpy(block + kHeaderSize, &count, 4);
      auto* entries = reinterpret_cast<PointerEntry*>(block + kHeaderSize + 8);
      char* names = reinterpret_cast<char*>(block + kHeaderSize + 8 + entriesSize);
      for (size_t i = 0; i < items.size(); ++i) {
        std::memcpy(names, items[i].first.c_str(), items[i].first.size() + 1);
        entries[i] = {names, items[i].second};
        names += items[i].first.size() + 1;
      }
      UErrorCode status = U_ZERO_ERROR;
      udata_setAppData(name.c_str(), block, &status);
      if (status == U_ZERO_ERROR) {
        blocks_.push_back(std::move(owned));
        return name;
      }
      // Another package of the process holds the name: the block is never
      // read, and the next name is tried.
      if (U_FAILURE(status)) return std::nullopt;
    }
  }

  std::mutex lock_;
  std::vector<std::unique_ptr<unsigned char[]>> blocks_;   // the packages ICU holds
  std::list<std::string> owned_;                           // the copies, which never move
  std::unordered_set<std::string_view> copies_;            // each of them, by content
  std::unordered_map<std::string, std::string> packages_;  // by contentKey
  size_t copiedBytes_ = 0;
  uint64_t counter_ = 0;
};

Packages& packages() {
  static Packages* const packages = new Packages;
  return *packages;
}

// The directory and each file's locale and identity: two requests with one
// key, every file settled, are answered from the same bytes.
std::string identityKey(const std::string& directory, const std::vector<BundleFile>& files) {
  std::string key = directory;
  for (const BundleFile& file : files) {
    (key += '\0') += file.locale;
    if (!file.identity) continue;
    const FileIdentity& id = *file.identity;
    for (int64_t part : {int64_t(id.device), int64_t(id.inode), id.size, id.modifiedSeconds,
                         id.modifiedNanoseconds, id.changedSeconds, id.changedNanoseconds}) {
      (key += ' ') += std::to_string(part);
    }
  }
  return key;
}

using PackageCache = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;

PackageCache& packagesByIdentity() {
  static PackageCache* const cache = new PackageCache(256);
  return *cache;
}

// How long a package found from settled files is used without looking at
// the files again: less than the time a file takes to settle, so the answer
// follows a change before the file has settled.
constexpr std::chrono::milliseconds kLookAgainAfter{500};

// The directory, the localization and the period of kLookAgainAfter the
// call falls in: a package kept under it is used until the period ends. The
// text is the thread's own, written anew by each call.
std::string_view recentKey(const std::string& directory, std::string_view name) {
  thread_local std::string key;
  const auto period = std::chrono::steady_clock::now().time_since_epoch() / kLookAgainAfter;
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, period).ptr;
  key.assign(directory);
  ((key += '\0') += name) += '\0';
  key.append(digits, end);
  return key;
}

PackageCache& recentPackages() {
  static PackageCache* const cache = new PackageCache(256);
  return *cache;
}

// Reported once: from then on, only bundles whose content ICU already has
// are read.
void reportBoundReached() {
  static std::once_flag reported;
  std::call_once(reported, [] {
    const Services& platform = services();
    if (platform.faultLogEnabled()) {
      platform.faultLog(
          "tongwell: bundle files read in this process reached their bound; new ones are ignored");
    }
  });
}

}  // namespace

std::optional<std::string> checkedBundlePackage(const std::string& directory, std::string_view name) {
  const std::string_view recentView = recentKey(directory, name);
  if (const PackageCache::Handle kept = recentPackages().find(recentView)) return *kept;
  const std::string recent(recentView);
  const std::optional<std::vector<BundleFile>> observed = soundBundleFiles(directory, name);
  if (!observed || !observed->front().identity) return std::nullopt;
  const bool settled = std::all_of(observed->begin(), observed->end(), [](const BundleFile& file) {
    return !file.identity || isSettled(*file.identity);
  });
  const std::string key = identityKey(directory, *observed);
  const auto keepRecent = [&](const std::string& package) {
    recentPackages().findOrBuild(recent, [&] { return std::make_shared<const std::string>(package); });
  };
  if (settled) {
    if (const PackageCache::Handle kept = packagesByIdentity().find(key)) {
      keepRecent(*kept);
      return *kept;
    }
  }
  const std::optional<std::vector<BundleFile>> copies = copiesOfSoundBundleFiles(directory, name);
  if (!copies || !copies->front().identity) return std::nullopt;
  std::optional<std::string> package = packages().packageOf(*copies);
  if (!package) reportBoundReached();
  if (package && settled && identityKey(directory, *copies) == key) {
    packagesByIdentity().findOrBuild(key, [&] { return std::make_shared<const std::string>(*package); });
    keepRecent(*package);
  }
  return package;
}

}  // namespace tongwell::platform
