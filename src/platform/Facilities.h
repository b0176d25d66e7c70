// General facilities for the rest of the library. Once-only initialisation
// and locking use function-local statics, std::call_once and std::mutex
// directly; what the standard library lacks is here.
#ifndef TONGWELL_PLATFORM_FACILITIES_H_
#define TONGWELL_PLATFORM_FACILITIES_H_

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace tongwell::platform {

// A map that holds at most `capacity` entries and forgets the oldest one
// (by insertion) to make room. Not locked: callers that share one hold their
// own std::mutex around every call.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class SizeLimitedCache {
 public:
  explicit SizeLimitedCache(size_t capacity) : capacity_(capacity) {}

  // The value stored for `key`; absent when there is none.
  std::optional<Value> find(const Key& key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
  }

  // Stores `value` for `key`, replacing an earlier value for the key in place
  // and otherwise evicting the oldest entry when full. A cache of capacity 0
  // stores nothing.
  void insert(const Key& key, Value value) {
    if (capacity_ == 0) return;
    if (auto found = entries_.find(key); found != entries_.end()) {
      found->second = std::move(value);
      return;
    }
    if (entries_.size() >= capacity_) {
      entries_.erase(order_.front());
      order_.pop_front();
    }
    entries_.emplace(key, std::move(value));
    order_.push_back(key);
  }

  size_t size() const { return entries_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  size_t capacity_;
  std::unordered_map<Key, Value, Hash> entries_;
  std::deque<Key> order_;  // oldest first
};

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_FACILITIES_H_
