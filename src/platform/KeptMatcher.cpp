// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/KeptMatcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FindOrBuildCache.h"

namespace tongwell::platform {
namespace {

// Finding a kept list costs a hash of a sample of its entries and one pass
// comparing every entry with the kept list, over entries that are mostly
// identifiers of a few bytes. The kept list holds each entry of up to 15
// bytes in one slot of two words, and the comparison reads a caller's short
// entry as the same two words: it neither copies the caller's list nor
// calls memcmp for it.

constexpr size_t kShortEntry = 15;

// A short entry's bytes 0-7 in `low` and 8-14 in `high`, as little-endian
// words with zeros after the entry, and its size in the top byte of `high`.
// A longer entry's slot holds where its bytes start in the kept list's long
// text, and its size beside kLongMark.
struct Slot {
  uint64_t low;
  uint64_t high;
  bool operator==(const Slot&) const = default;
};

constexpr uint64_t kLongMark = uint64_t{0xff} << 56;

// The first `size` bytes (at most 8) of `text` as a little-endian word.
uint64_t wordOf(const char* text, size_t size) {
  uint64_t word = 0;
  for (size_t i = 0; i < size; ++i) word |= uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return word;
}

// What a short entry of each size keeps of the two words read from its
// buffer, and the size put in the top byte.
struct SlotMask {
  uint64_t low;
  uint64_t high;
  uint64_t size;
};

constexpr uint64_t firstBytes(size_t bytes) {
  return bytes >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bytes)) - 1;
}

constexpr std::array<SlotMask, kShortEntry + 1> kSlotMasks = [] {
  std::array<SlotMask, kShortEntry + 1> masks{};
  for (size_t size = 0; size <= kShortEntry; ++size)
    masks[size] = {firstBytes(size), size > 8 ? firstBytes(size - 8) : 0, uint64_t{size} << 56};
  return masks;
}();

Slot shortSlot(std::string_view entry) {
  const size_t size = entry.size();
  return {wordOf(entry.data(), std::min<size_t>(size, 8)),
          (size > 8 ? wordOf(entry.data() + 8, size - 8) : 0) | kSlotMasks[size].size};
}

// Whether a std::string's buffer may be read as 16 bytes: it holds that many
// when its capacity is 15 or more (the inline buffer holds 15 and the
// terminator; a longer one, more). The bytes after the entry are masked off.
bool readsAsTwoWords(const std::string& entry) {
  return std::endian::native == std::endian::little && entry.capacity() >= kShortEntry;
}

// The two words of a short std::string's slot, unmasked, for readsAsTwoWords.
Slot bufferWords(const std::string& entry) {
  Slot words;
  std::memcpy(&words.low, entry.data(), 8);
  std::memcpy(&words.high, entry.data() + 8, 8);
  return words;
}

Slot shortSlot(const std::string& entry) {
  if (!readsAsTwoWords(entry)) return shortSlot(std::string_view(entry));
  const SlotMask& mask = kSlotMasks[entry.size()];
  const Slot words = bufferWords(entry);
  return {words.low & mask.low, (words.high & mask.high) | mask.size};
}

// Whether a short entry has this slot. The comparison of a list makes one
// such test per entry: for a std::string, both words in one branch.
bool sameSlot(const Slot& slot, std::string_view entry) { return slot == shortSlot(entry); }

bool sameSlot(const Slot& slot, const std::string& entry) {
  if (!readsAsTwoWords(entry)) return slot == shortSlot(std::string_view(entry));
  const SlotMask& mask = kSlotMasks[entry.size()];
  const Slot words = bufferWords(entry);
  return (((words.low & mask.low) ^ slot.low) | (((words.high & mask.high) | mask.size) ^ slot.high)) == 0;
}

uint64_t mixedWord(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
  return hash ^ (hash >> 29);
}

// A long entry's words of eight bytes mixed into `hash`, the last
// overlapping the one before.
uint64_t mixedLong(uint64_t hash, std::string_view entry) {
  hash = mixedWord(hash, kLongMark | entry.size());
  uint64_t word;
  for (size_t at = 0; at + 8 < entry.size(); at += 8) {
    std::memcpy(&word, entry.data() + at, 8);
    hash = mixedWord(hash, word);
  }
  std::memcpy(&word, entry.data() + entry.size() - 8, 8);
  return mixedWord(hash, word);
}

template <typename Entry>
uint64_t mixed(uint64_t hash, const Entry& entry) {
  if (entry.size() > kShortEntry) return mixedLong(hash, entry);
  const Slot slot = shortSlot(entry);
  return mixedWord(mixedWord(hash, slot.low), slot.high);
}

// Up to this many entries of a list go into its hash, spread over the list.
// Lists that differ only elsewhere share a bucket and are told apart by the
// comparison, which stops at their first difference; the lists kept hold at
// most kKeptMatcherEntries entries, so such a bucket stays short. Hashing a
// sample leaves the comparison as the one pass over a long list.
constexpr size_t kHashedEntries = 64;

// Equal lists hash alike however they are split into head and rest.
size_t contentHash(const EntryList& list) {
  uint64_t hash = mixedWord(0, list.size());
  if (list.size() <= kHashedEntries) {
    if (list.head()) hash = mixed(hash, *list.head());
    for (const std::string& entry : list.rest()) hash = mixed(hash, entry);
  } else {
    const size_t headed = list.head() ? 1 : 0;
    for (size_t i = 0; i < kHashedEntries; ++i) {
      const size_t at = i * (list.size() - 1) / (kHashedEntries - 1);
      hash = at < headed ? mixed(hash, *list.head()) : mixed(hash, list.rest()[at - headed]);
    }
  }
  return static_cast<size_t>(hash);
}

// A list being looked up, hashed once for the lookup.
struct ListLookup {
  explicit ListLookup(const EntryList& list) : entries(list), hash(contentHash(list)) {}
  EntryList entries;
  size_t hash;
};

// A kept list: a slot for each entry, the bytes of the long ones, and the
// hash it was looked up by.
class StoredList {
 public:
  explicit StoredList(const ListLookup& lookup) : hash(lookup.hash) {
    slots_.reserve(lookup.entries.size());
    for (size_t i = 0; i < lookup.entries.size(); ++i) {
      const std::string_view entry = lookup.entries[i];
      if (entry.size() <= kShortEntry) {
        slots_.push_back(shortSlot(entry));
      } else {
        slots_.push_back({longText_.size(), kLongMark | entry.size()});
        longText_.append(entry);
      }
    }
  }

  // Whether `list` has exactly the kept entries.
  bool holds(const EntryList& list) const {
    if (slots_.size() != list.size()) return false;
    auto slot = slots_.begin();
    if (list.head() && !holds(*slot++, *list.head())) return false;
    for (const std::string& entry : list.rest()) {
      if (!holds(*slot++, entry)) return false;
    }
    return true;
  }

  bool operator==(const StoredList&) const = default;

  size_t hash;

 private:
  template <typename Entry>
  bool holds(const Slot& slot, const Entry& entry) const {
    if (entry.size() <= kShortEntry) return sameSlot(slot, entry);
    return slot.high == (kLongMark | entry.size()) &&
           std::memcmp(longText_.data() + slot.low, entry.data(), entry.size()) == 0;
  }

  std::vector<Slot> slots_;
  std::string longText_;
};

struct ListHash {
  using is_transparent = void;
  size_t operator()(const StoredList& list) const noexcept { return list.hash; }
  size_t operator()(const ListLookup& list) const noexcept { return list.hash; }
};

struct ListEqual {
  using is_transparent = void;
  bool operator()(const StoredList& a, const StoredList& b) const noexcept { return a == b; }
  bool operator()(const StoredList& a, const ListLookup& b) const noexcept {
    return a.hash == b.hash && a.holds(b.entries);
  }
  bool operator()(const ListLookup& a, const StoredList& b) const noexcept { return (*this)(b, a); }
};

// An engine weighs as many entries as its list has.
struct EntryWeight {
  size_t operator()(const MatcherEngine& engine) const noexcept { return engine.entryCount(); }
};

}  // namespace

std::shared_ptr<const MatcherEngine> keptMatcherEngine(const EntryList& list) {
  using Cache = FindOrBuildCache<StoredList, MatcherEngine, ListHash, ListEqual, EntryWeight>;
  // Never destroyed: threads may still match while the process exits.
  static Cache* const cache = new Cache(kKeptMatcherEntries, EntryWeight{});
  const auto build = [&] { return std::make_shared<const MatcherEngine>(list); };
  // A list heavier than the whole bound is never kept: no need to hash it.
  if (list.size() > kKeptMatcherEntries) return build();
  return cache->findOrBuild(ListLookup(list), build);
}

}  // namespace tongwell::platform
