#include "platform/KeptMatcher.h"

#include <array>
#include <cstddef>
#include <list>
#include <memory_resource>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "platform/IcuIdentifier.h"

namespace tongwell::platform::internal {
namespace {

const icu::Locale& dereferenced(const icu::Locale* locale) { return *locale; }

using LocaleRange =
    icu::Locale::ConvertingIterator<std::vector<const icu::Locale*>::const_iterator, decltype(&dereferenced)>;

// A matcher over `supported` that answers nothing rather than its first
// supported locale when no desired locale is served.
std::optional<icu::LocaleMatcher> buildMatcher(const std::vector<const icu::Locale*>& supported) {
  if (supported.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::LocaleMatcher matcher =
      icu::LocaleMatcher::Builder()
          .setSupportedLocalesViaConverter(supported.begin(), supported.end(), dereferenced)
          .setNoDefaultLocale()
          .build(status);
  if (U_FAILURE(status)) return std::nullopt;
  return matcher;
}

// The index among the matcher's supported locales of the best match for
// `desired`; -1 for none.
int32_t bestIndex(const icu::LocaleMatcher& matcher, const std::vector<const icu::Locale*>& desired) {
  if (desired.empty()) return -1;
  UErrorCode status = U_ZERO_ERROR;
  LocaleRange range(desired.begin(), desired.end(), dereferenced);
  icu::LocaleMatcher::Result result = matcher.getBestMatchResult(range, status);
  if (U_FAILURE(status)) return -1;
  return result.getSupportedIndex();
}

// `locales` in the order in which ICU's matcher prefers them for `desired`:
// each is the matcher's pick among those not yet placed, so the order
// follows ICU's own rule for the best match, ties included.
std::vector<size_t> orderedByMatch(const std::vector<const icu::Locale*>& locales,
                                   const icu::Locale& desired) {
  std::vector<size_t> remaining(locales.size());
  for (size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  std::vector<size_t> ordered;
  ordered.reserve(locales.size());
  while (remaining.size() > 1) {
    std::vector<const icu::Locale*> candidates;
    candidates.reserve(remaining.size());
    for (size_t i : remaining) candidates.push_back(locales[i]);
    const std::optional<icu::LocaleMatcher> matcher = buildMatcher(candidates);
    const int32_t best = matcher ? bestIndex(*matcher, {&desired}) : -1;
    // Every candidate serves `desired`; a matcher that says otherwise leaves
    // the rest in their order.
    if (best < 0) break;
    ordered.push_back(remaining[static_cast<size_t>(best)]);
    remaining.erase(remaining.begin() + best);
  }
  ordered.insert(ordered.end(), remaining.begin(), remaining.end());
  return ordered;
}

const icu::Locale* readableLocale(const std::string& identifier, std::deque<icu::Locale>& parsed) {
  if (const icu::Locale* known = knownLocale(identifier)) return known;
  std::optional<icu::Locale> locale = icuLocale(identifier);
  if (!locale) return nullptr;
  return &parsed.emplace_back(std::move(*locale));
}

size_t contentHash(const std::vector<std::string>& list) {
  size_t hash = list.size();
  for (const std::string& entry : list) {
    hash ^= std::hash<std::string_view>{}(entry) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  }
  return hash;
}

// The kept matchers, most recently used first.
class MatcherStore {
 public:
  std::shared_ptr<const KeptMatcher> matcherFor(const std::vector<std::string>& available) {
    if (available.size() > kKeptMatcherEntries) return std::make_shared<const KeptMatcher>(available);
    const size_t hash = contentHash(available);
    {
      const std::lock_guard lock(mutex_);
      if (auto found = find(hash, available); found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return found->matcher;
      }
    }
    // Built outside the lock, so that other lists are answered meanwhile.
    auto matcher = std::make_shared<const KeptMatcher>(available);
    const std::lock_guard lock(mutex_);
    if (find(hash, available) != entries_.end()) return matcher;
    while (!entries_.empty() && heldEntries_ + available.size() > kKeptMatcherEntries) {
      heldEntries_ -= entries_.back().list.size();
      entries_.pop_back();
    }
    entries_.push_front({hash, available, matcher});
    heldEntries_ += available.size();
    return matcher;
  }

 private:
  struct Entry {
    size_t hash;
    std::vector<std::string> list;
    std::shared_ptr<const KeptMatcher> matcher;
  };

  std::list<Entry>::iterator find(size_t hash, const std::vector<std::string>& available) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->hash == hash && entry->list == available) return entry;
    }
    return entries_.end();
  }

  std::mutex mutex_;
  std::list<Entry> entries_;
  size_t heldEntries_ = 0;
};

}  // namespace

// With an entry equal to an earlier one left out: the answers name entries
// by their text, and a repeated entry can never be a better match than its
// first occurrence.
KeptMatcher::KeptMatcher(const std::vector<std::string>& available) : entryCount_(available.size()) {
  locales_.reserve(available.size());
  positions_.reserve(available.size());
  // The entries seen so far live on the stack for lists of the usual sizes.
  std::array<std::byte, 8 * 1024> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size(), std::pmr::new_delete_resource());
  std::pmr::unordered_set<std::string_view> seen(&arena);
  for (size_t i = 0; i < available.size(); ++i) {
    if (!seen.insert(available[i]).second) continue;
    const icu::Locale* locale = readableLocale(available[i], parsed_);
    if (locale == nullptr) continue;
    locales_.push_back(locale);
    positions_.push_back(i);
  }
  matcher_ = buildMatcher(locales_);
}

std::optional<size_t> KeptMatcher::positionOf(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= positions_.size()) return std::nullopt;
  return positions_[static_cast<size_t>(index)];
}

std::optional<size_t> KeptMatcher::bestPosition(const icu::Locale& desired) const {
  if (!matcher_) return std::nullopt;
  return positionOf(bestIndex(*matcher_, {&desired}));
}

std::optional<size_t> KeptMatcher::bestPosition(const std::vector<const icu::Locale*>& desired) const {
  if (!matcher_) return std::nullopt;
  return positionOf(bestIndex(*matcher_, desired));
}

std::vector<std::optional<size_t>> KeptMatcher::bestPositionForEach(
    const std::vector<std::string>& preferences) const {
  std::vector<std::optional<size_t>> result(preferences.size());
  if (!matcher_) return result;
  std::deque<icu::Locale> parsed;
  for (size_t i = 0; i < preferences.size(); ++i) {
    if (const icu::Locale* desired = readableLocale(preferences[i], parsed))
      result[i] = bestPosition(*desired);
  }
  return result;
}

std::vector<size_t> KeptMatcher::servingPositions(const icu::Locale& desired) const {
  if (!matcher_) return {};
  const int32_t best = bestIndex(*matcher_, {&desired});
  if (best < 0) return {};
  std::vector<const icu::Locale*> others;
  std::vector<size_t> otherIndexes;
  for (size_t i = 0; i < locales_.size(); ++i) {
    if (static_cast<int32_t>(i) == best) continue;
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher_->isMatch(desired, *locales_[i], status) || U_FAILURE(status)) continue;
    others.push_back(locales_[i]);
    otherIndexes.push_back(i);
  }
  std::vector<size_t> result{positions_[static_cast<size_t>(best)]};
  for (size_t i : orderedByMatch(others, desired)) result.push_back(positions_[otherIndexes[i]]);
  return result;
}

std::shared_ptr<const KeptMatcher> keptMatcher(const std::vector<std::string>& available) {
  // Never destroyed: threads may still match while the process exits.
  static MatcherStore* const store = new MatcherStore;
  return store->matcherFor(available);
}

std::vector<const icu::Locale*> readablePreferences(const std::vector<std::string>& preferences,
                                                    std::deque<icu::Locale>& parsed) {
  std::vector<const icu::Locale*> result;
  result.reserve(preferences.size());
  for (const std::string& preference : preferences) {
    if (const icu::Locale* locale = readableLocale(preference, parsed)) result.push_back(locale);
  }
  return result;
}

}  // namespace tongwell::platform::internal
