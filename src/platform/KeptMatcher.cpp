#include "platform/KeptMatcher.h"

#include <algorithm>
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

// Up to this many serving entries are ordered by repeated picks; more by a
// sort whose comparisons each ask a matcher over two entries.
constexpr size_t kOrderedByPicks = 32;

// `locales` in the order in which ICU's matcher prefers them for `desired`:
// each is the matcher's pick among those not yet placed, so the order
// follows ICU's own rule for the best match, ties included. The same order
// results from comparing two at a time, since ICU picks the entry of least
// distance and, among equals, the one it ranks first; that costs n log n
// matches where the picks cost n² for the long lists.
std::vector<size_t> orderedByMatch(const std::vector<const icu::Locale*>& locales,
                                   const icu::Locale& desired) {
  std::vector<size_t> remaining(locales.size());
  for (size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
  if (locales.size() > kOrderedByPicks) {
    std::stable_sort(remaining.begin(), remaining.end(), [&](size_t a, size_t b) {
      if (a == b) return false;
      const size_t first = std::min(a, b);
      const std::optional<icu::LocaleMatcher> matcher =
          buildMatcher({locales[first], locales[std::max(a, b)]});
      const int32_t best = matcher ? bestIndex(*matcher, {&desired}) : -1;
      if (best < 0) return false;
      return (best == 0 ? first : std::max(a, b)) == a;
    });
    return remaining;
  }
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
KeptMatcher::KeptMatcher(const std::vector<std::string>& available)
    : KeptMatcher(std::span<const std::string>(available), 0) {}

KeptMatcher::KeptMatcher(std::span<const std::string> entries, size_t firstPosition)
    : entryCount_(entries.size()) {
  locales_.reserve(entries.size());
  positions_.reserve(entries.size());
  // The entries seen so far live on the stack for lists of the usual sizes.
  std::array<std::byte, 8 * 1024> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size(), std::pmr::new_delete_resource());
  std::pmr::unordered_set<std::string_view> seen(&arena);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!seen.insert(entries[i]).second) continue;
    const icu::Locale* locale = readableLocale(entries[i], parsed_);
    if (locale == nullptr) continue;
    locales_.push_back(locale);
    positions_.push_back(firstPosition + i);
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

std::vector<std::pair<size_t, const icu::Locale*>> KeptMatcher::servingEntries(
    const icu::Locale& desired) const {
  std::vector<std::pair<size_t, const icu::Locale*>> serving;
  // Most lists serve nothing or little: one match tells whether any does.
  if (!matcher_ || bestIndex(*matcher_, {&desired}) < 0) return serving;
  for (size_t i = 0; i < locales_.size(); ++i) {
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher_->isMatch(desired, *locales_[i], status) || U_FAILURE(status)) continue;
    serving.emplace_back(positions_[i], locales_[i]);
  }
  return serving;
}

namespace {

// The positions of `serving` in the order in which ICU's matcher prefers
// them for `desired`.
std::vector<size_t> orderedPositions(const std::vector<std::pair<size_t, const icu::Locale*>>& serving,
                                     const icu::Locale& desired) {
  std::vector<const icu::Locale*> locales;
  locales.reserve(serving.size());
  for (const auto& entry : serving) locales.push_back(entry.second);
  std::vector<size_t> result;
  result.reserve(serving.size());
  for (size_t i : orderedByMatch(locales, desired)) result.push_back(serving[i].first);
  return result;
}

}  // namespace

std::vector<size_t> KeptMatcher::servingPositions(const icu::Locale& desired) const {
  return orderedPositions(servingEntries(desired), desired);
}

std::vector<std::optional<size_t>> bestPositionForEachInParts(const std::vector<std::string>& available,
                                                              const std::vector<std::string>& preferences) {
  if (available.size() <= kMatchedPartEntries) return KeptMatcher(available).bestPositionForEach(preferences);
  // The best of each part for each preference, then the best of those: ICU
  // picks the entry of least distance, the earlier of equals, so the best of
  // the bests is the best of all.
  std::vector<std::vector<std::pair<size_t, icu::Locale>>> bests(preferences.size());
  const std::span<const std::string> entries(available);
  for (size_t first = 0; first < entries.size(); first += kMatchedPartEntries) {
    const KeptMatcher part(entries.subspan(first, std::min(kMatchedPartEntries, entries.size() - first)),
                           first);
    const std::vector<std::optional<size_t>> best = part.bestPositionForEach(preferences);
    for (size_t i = 0; i < preferences.size(); ++i) {
      if (!best[i]) continue;
      std::optional<icu::Locale> locale = icuLocale(available[*best[i]]);
      if (locale) bests[i].emplace_back(*best[i], std::move(*locale));
    }
  }
  std::vector<std::optional<size_t>> result(preferences.size());
  for (size_t i = 0; i < preferences.size(); ++i) {
    if (bests[i].empty()) continue;
    std::vector<const icu::Locale*> locales;
    for (const auto& [position, locale] : bests[i]) locales.push_back(&locale);
    const std::optional<icu::LocaleMatcher> matcher = buildMatcher(locales);
    std::deque<icu::Locale> parsed;
    const icu::Locale* desired = readableLocale(preferences[i], parsed);
    const int32_t best = matcher && desired != nullptr ? bestIndex(*matcher, {desired}) : -1;
    if (best >= 0) result[i] = bests[i][static_cast<size_t>(best)].first;
  }
  return result;
}

std::optional<std::pair<size_t, std::vector<size_t>>> firstServedInParts(
    const std::vector<std::string>& available, const std::vector<const icu::Locale*>& desired) {
  // The entries serving each preference up to the first served one, with
  // their locales; a part's locales go with it, so the served ones are kept.
  size_t preferencesAsked = desired.size();
  std::vector<std::vector<std::pair<size_t, icu::Locale>>> serving(desired.size());
  std::vector<std::unordered_set<std::string_view>> servingTexts(desired.size());
  const std::span<const std::string> entries(available);
  for (size_t first = 0; first < entries.size(); first += kMatchedPartEntries) {
    const KeptMatcher part(entries.subspan(first, std::min(kMatchedPartEntries, entries.size() - first)),
                           first);
    for (size_t i = 0; i < preferencesAsked; ++i) {
      for (const auto& [position, locale] : part.servingEntries(*desired[i])) {
        // A repeat of an earlier part's entry names the same text again.
        if (servingTexts[i].insert(available[position]).second) serving[i].emplace_back(position, *locale);
      }
      // Later preferences no longer matter once this one is served.
      if (!serving[i].empty()) preferencesAsked = i + 1;
    }
  }
  for (size_t i = 0; i < preferencesAsked; ++i) {
    if (serving[i].empty()) continue;
    std::vector<std::pair<size_t, const icu::Locale*>> entriesOfPreference;
    for (const auto& [position, locale] : serving[i]) entriesOfPreference.emplace_back(position, &locale);
    return std::make_pair(i, orderedPositions(entriesOfPreference, *desired[i]));
  }
  return std::nullopt;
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
