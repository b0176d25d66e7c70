// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The one cache type of the library: a bounded, thread-safe map from a key to
// an immutable value that is built on the first miss.
//
// A miss builds the value outside the lock, then looks once more: when
// another thread kept a value for the key meanwhile, that value is answered
// and the new one dropped, so every caller of a key shares one result. Each
// value has a weight (1 unless the cache is given a weigher); the least
// recently used entries are dropped while the kept weight exceeds the bound.
// A value heavier than the whole bound is answered but never kept.
//
// Values are handed out as shared pointers to const: an entry dropped while a
// caller still holds it lives until the caller lets go.
#ifndef TONGWELL_PLATFORM_FINDORBUILDCACHE_H_
#define TONGWELL_PLATFORM_FINDORBUILDCACHE_H_

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tongwell::platform {

// The weight of every value: 1.
struct UnitWeight {
  template <typename Value>
  size_t operator()(const Value&) const noexcept {
    return 1;
  }
};

// `Hash` and `Equal` may be transparent (declare is_transparent) so that a
// lookup by another type, such as a std::string_view for std::string keys,
// builds no key unless it keeps one.
template <typename Key, typename Value, typename Hash = std::hash<Key>, typename Equal = std::equal_to<Key>,
          typename Weigh = UnitWeight>
class FindOrBuildCache {
 public:
  using Handle = std::shared_ptr<const Value>;

  // A cache that keeps values of at most `bound` total weight.
  explicit FindOrBuildCache(size_t bound, Weigh weigh = Weigh{}) : bound_(bound), weigh_(std::move(weigh)) {}

  FindOrBuildCache(const FindOrBuildCache&) = delete;
  FindOrBuildCache& operator=(const FindOrBuildCache&) = delete;

  // The value kept for `key`, which becomes the most recently used; null
  // when there is none.
  template <typename LookupKey>
  Handle find(const LookupKey& key) const {
    std::lock_guard lock(mutex_);
    return findLocked(key);
  }

  // Calls `read` with the value kept for `key`, which becomes the most
  // recently used, and returns true; false when there is none. `read` runs
  // under the cache's lock and must not use this cache; it saves the
  // reference counting of a Handle on a call that only copies from the value.
  template <typename LookupKey, typename Read>
  bool read(const LookupKey& key, Read&& read) const {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(key);
    if (found == entries_.end()) return false;
    order_.splice(order_.begin(), order_, found->second);
    std::forward<Read>(read)(*found->second->value);
    return true;
  }

  // The value kept for `key`, or else the one `build()` makes (a Handle, or
  // null for a value that could not be built, which is answered and not
  // kept). `build` runs without the lock and may itself use other caches. May
  // throw what `build` or an allocation throws; the cache is unchanged then.
  template <typename LookupKey, typename Build>
  Handle findOrBuild(const LookupKey& key, Build&& build) {
    if (Handle kept = find(key)) return kept;
    Handle built = std::forward<Build>(build)();
    if (!built) return built;
    const size_t weight = weigh_(*built);
    std::lock_guard lock(mutex_);
    if (Handle kept = findLocked(key)) return kept;
    if (weight > bound_) return built;
    while (weight_ + weight > bound_) dropLeastRecentlyUsed();
    order_.emplace_front(Key(key), built, weight);
    try {
      entries_.emplace(&order_.front().key, order_.begin());
    } catch (...) {
      order_.pop_front();
      throw;
    }
    weight_ += weight;
    return built;
  }

  // The number of values kept.
  size_t size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

  // The total weight of the values kept.
  size_t weight() const {
    std::lock_guard lock(mutex_);
    return weight_;
  }

 private:
  struct Entry {
    Entry(Key k, Handle v, size_t w) : key(std::move(k)), value(std::move(v)), weight(w) {}
    Key key;
    Handle value;
    size_t weight;
  };
  using Order = std::list<Entry>;  // most recently used first

  // The index refers to the key its entry holds rather than keeping a copy;
  // a list node never moves, so the pointer stays good while it is kept.
  struct KeyHash {
    using is_transparent = void;
    [[no_unique_address]] Hash hash;
    size_t operator()(const Key* key) const { return hash(*key); }
    template <typename LookupKey>
    size_t operator()(const LookupKey& key) const {
      return hash(key);
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    [[no_unique_address]] Equal equal;
    bool operator()(const Key* left, const Key* right) const { return equal(*left, *right); }
    template <typename LookupKey>
    bool operator()(const Key* left, const LookupKey& right) const {
      return equal(*left, right);
    }
    template <typename LookupKey>
    bool operator()(const LookupKey& left, const Key* right) const {
      return equal(left, *right);
    }
  };

  template <typename LookupKey>
  Handle findLocked(const LookupKey& key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return found->second->value;
  }

  void dropLeastRecentlyUsed() {
    const Entry& last = order_.back();
    weight_ -= last.weight;
    entries_.erase(&last.key);
    order_.pop_back();
  }

  const size_t bound_;
  [[no_unique_address]] Weigh weigh_;
  mutable std::mutex mutex_;
  mutable Order order_;
  size_t weight_ = 0;
  std::unordered_map<const Key*, typename Order::iterator, KeyHash, KeyEqual> entries_;
};

// Transparent hashing and comparison for std::string keys looked up by
// std::string_view.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
struct StringEqual {
  using is_transparent = void;
  bool operator()(std::string_view left, std::string_view right) const noexcept { return left == right; }
};

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_FINDORBUILDCACHE_H_
