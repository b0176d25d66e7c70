// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/KeptMatcher.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FindOrBuildCache.h"

namespace tongwell::platform {
namespace {

// Finding a kept list costs one pass to hash it and one to compare it with
// the kept list, over entries that are identifiers of a few bytes. Both
// passes read an entry of up to eight bytes as one word, and a longer one as
// words of eight bytes, the last overlapping the one before.

// The first `size` bytes (at most 8) of `text` as a little-endian word.
uint64_t wordOf(const char* text, size_t size) {
  uint64_t word = 0;
  for (size_t i = 0; i < size; ++i) word |= uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return word;
}

// The same for a string of at most eight bytes, in one load where its buffer
// holds eight (a std::string's always does: its inline buffer holds 15).
uint64_t wordOf(const std::string& text) {
  if constexpr (std::endian::native == std::endian::little) {
    if (text.capacity() >= 8) {
      uint64_t word;
      std::memcpy(&word, text.data(), 8);
      return text.size() >= 8 ? word : word & ((uint64_t{1} << (8 * text.size())) - 1);
    }
  }
  return wordOf(text.data(), text.size());
}

uint64_t mixedWord(uint64_t hash, uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
  return hash ^ (hash >> 29);
}

// The words of a text longer than eight bytes mixed into `hash`.
uint64_t mixedLong(uint64_t hash, std::string_view text) {
  uint64_t word;
  for (size_t at = 0; at + 8 < text.size(); at += 8) {
    std::memcpy(&word, text.data() + at, 8);
    hash = mixedWord(hash, word);
  }
  std::memcpy(&word, text.data() + text.size() - 8, 8);
  return mixedWord(hash, word);
}

uint64_t mixed(uint64_t hash, std::string_view entry) {
  hash = mixedWord(hash, entry.size());
  return entry.size() <= 8 ? mixedWord(hash, wordOf(entry.data(), entry.size())) : mixedLong(hash, entry);
}

uint64_t mixed(uint64_t hash, const std::string& entry) {
  hash = mixedWord(hash, entry.size());
  return entry.size() <= 8 ? mixedWord(hash, wordOf(entry)) : mixedLong(hash, entry);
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
    for (size_t i = 0; i < kHashedEntries; ++i)
      hash = mixed(hash, list[i * (list.size() - 1) / (kHashedEntries - 1)]);
  }
  return static_cast<size_t>(hash);
}

// A list being looked up, hashed once for the lookup.
struct ListLookup {
  explicit ListLookup(const EntryList& list) : entries(list), hash(contentHash(list)) {}
  EntryList entries;
  size_t hash;
};

// A kept list and the hash it was looked up by.
struct StoredList {
  explicit StoredList(const ListLookup& lookup) : entries(lookup.entries.copied()), hash(lookup.hash) {}
  std::vector<std::string> entries;
  size_t hash;
};

struct ListHash {
  using is_transparent = void;
  size_t operator()(const StoredList& list) const noexcept { return list.hash; }
  size_t operator()(const ListLookup& list) const noexcept { return list.hash; }
};

bool sameText(const std::string& a, const std::string& b) {
  const size_t size = a.size();
  if (size != b.size()) return false;
  if constexpr (std::endian::native == std::endian::little) {
    if (size <= 8 && a.capacity() >= 8 && b.capacity() >= 8) {
      uint64_t left;
      uint64_t right;
      std::memcpy(&left, a.data(), 8);
      std::memcpy(&right, b.data(), 8);
      const uint64_t difference = left ^ right;
      return (size == 8 ? difference : difference & ((uint64_t{1} << (8 * size)) - 1)) == 0;
    }
  }
  return std::memcmp(a.data(), b.data(), size) == 0;
}

bool sameEntries(const std::vector<std::string>& stored, const EntryList& list) {
  if (stored.size() != list.size()) return false;
  auto next = stored.begin();
  if (list.head() && *next++ != *list.head()) return false;
  return std::equal(next, stored.end(), list.rest().begin(),
                    [](const std::string& a, const std::string& b) { return sameText(a, b); });
}

struct ListEqual {
  using is_transparent = void;
  bool operator()(const StoredList& a, const StoredList& b) const noexcept {
    return a.hash == b.hash && a.entries == b.entries;
  }
  bool operator()(const StoredList& a, const ListLookup& b) const noexcept {
    return a.hash == b.hash && sameEntries(a.entries, b.entries);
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
