// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// General facilities for the rest of the library. Once-only initialisation
// and locking use function-local statics, std::call_once and std::mutex
// directly; what the standard library lacks is here.
#ifndef TONGWELL_PLATFORM_FACILITIES_H_
#define TONGWELL_PLATFORM_FACILITIES_H_

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tongwell::platform {

// A map that holds at most `capacity` entries and, to make room, forgets the
// entry used least recently (found or stored). Not locked: callers that share
// one hold their own std::mutex around every call.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class SizeLimitedCache {
 public:
  explicit SizeLimitedCache(size_t capacity) : capacity_(capacity) {}

  // The value stored for `key`, which becomes the most recently used entry;
  // absent when there is none.
  std::optional<Value> find(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->second;
  }

  // Stores `value` for `key` as the most recently used entry, replacing an
  // earlier value for the key and otherwise evicting the least recently used
  // entry when full. A cache of capacity 0 stores nothing.
  void insert(const Key& key, Value value) {
    if (capacity_ == 0) return;
    if (auto found = entries_.find(key); found != entries_.end()) {
      found->second->second = std::move(value);
      order_.splice(order_.begin(), order_, found->second);
      return;
    }
    if (entries_.size() >= capacity_) {
      entries_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key, std::move(value));
    entries_.emplace(key, order_.begin());
  }

  size_t size() const { return entries_.size(); }

 private:
  using Order = std::list<std::pair<Key, Value>>;  // most recently used first
  size_t capacity_;
  Order order_;
  std::unordered_map<Key, typename Order::iterator, Hash> entries_;
};

// A list that holds each value once, in the order first appended. Appending
// costs the same however long the list is: a short list is searched, a longer
// one keeps a set of its values beside it.
template <typename T>
class UniqueList {
 public:
  // Appends `value` unless the list already holds it.
  void append(T value) {
    if (list_.size() < kShortList) {
      if (std::find(list_.begin(), list_.end(), value) == list_.end()) list_.push_back(std::move(value));
      return;
    }
    if (seen_.empty()) seen_.insert(list_.begin(), list_.end());
    if (seen_.insert(value).second) list_.push_back(std::move(value));
  }

  // The list, given up by the object.
  std::vector<T> take() && { return std::move(list_); }

 private:
  static constexpr size_t kShortList = 16;
  std::vector<T> list_;
  std::unordered_set<T> seen_;  // filled once the list is no longer short
};

// The list with every element after its first occurrence removed, in order.
template <typename T>
std::vector<T> withoutDuplicates(std::vector<T> list) {
  // Comparing each element of a short list with those kept before it is
  // cheaper than a set.
  constexpr size_t kShortList = 16;
  if (list.size() <= kShortList) {
    auto kept = list.begin();
    for (auto element = list.begin(); element != list.end(); ++element) {
      if (std::find(list.begin(), kept, *element) != kept) continue;
      if (kept != element) *kept = std::move(*element);
      ++kept;
    }
    list.erase(kept, list.end());
    return list;
  }
  std::unordered_set<T> seen;
  seen.reserve(list.size());
  std::erase_if(list, [&seen](const T& element) { return !seen.insert(element).second; });
  return list;
}

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_FACILITIES_H_
