// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/MatcherEngine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
#include <unordered_set>

#include "platform/IcuIdentifier.h"

namespace tongwell::platform {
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
int32_t bestIndex(const icu::LocaleMatcher& matcher, const icu::Locale& desired) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocaleMatcher::Result result = matcher.getBestMatchResult(desired, status);
  if (U_FAILURE(status)) return -1;
  return result.getSupportedIndex();
}

int32_t bestIndex(const icu::LocaleMatcher& matcher, const std::vector<const icu::Locale*>& desired) {
  if (desired.empty()) return -1;
  UErrorCode status = U_ZERO_ERROR;
  LocaleRange range(desired.begin(), desired.end(), dereferenced);
  const icu::LocaleMatcher::Result result = matcher.getBestMatchResult(range, status);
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
      const int32_t best = matcher ? bestIndex(*matcher, desired) : -1;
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
    const int32_t best = matcher ? bestIndex(*matcher, desired) : -1;
    // Every candidate serves `desired`; a matcher that says otherwise leaves
    // the rest in their order.
    if (best < 0) break;
    ordered.push_back(remaining[static_cast<size_t>(best)]);
    remaining.erase(remaining.begin() + best);
  }
  ordered.insert(ordered.end(), remaining.begin(), remaining.end());
  return ordered;
}

const icu::Locale* readableEntry(std::string_view identifier, std::deque<icu::Locale>& parsed) {
  if (const icu::Locale* known = knownLocale(identifier)) return known;
  std::optional<icu::Locale> locale = parsedLocale(identifier);
  if (!locale) return nullptr;
  return &parsed.emplace_back(std::move(*locale));
}

}  // namespace

std::vector<std::string> EntryList::copied() const {
  std::vector<std::string> entries;
  entries.reserve(size());
  for (size_t i = 0; i < size(); ++i) entries.emplace_back((*this)[i]);
  return entries;
}

// With an entry equal to an earlier one left out: the answers name entries
// by their position, and a repeated entry can never be a better match than
// its first occurrence.
MatcherEngine::MatcherEngine(const EntryList& list) : entryCount_(list.size()) {
  locales_.reserve(list.size());
  positions_.reserve(list.size());
  // The entries seen so far live on the stack for lists of the usual sizes.
  std::array<std::byte, 8 * 1024> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size(), std::pmr::new_delete_resource());
  std::pmr::unordered_set<std::string_view> seen(&arena);
  seen.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (!seen.insert(list[i]).second) continue;
    const icu::Locale* locale = readableEntry(list[i], parsed_);
    if (locale == nullptr) continue;
    locales_.push_back(locale);
    positions_.push_back(i);
  }
  matcher_ = buildMatcher(locales_);
}

// Adding likely subtags costs more than parsing and ICU's build together, and
// only closeness() reads them: a list that is only matched never pays.
const std::vector<MatcherEngine::LikelyForm>& MatcherEngine::likelyForms() const {
  std::call_once(likelyPrepared_, [this] {
    likely_.reserve(locales_.size());
    for (const icu::Locale* locale : locales_) likely_.push_back(likelyForm(*locale));
  });
  return likely_;
}

icu::Locale MatcherEngine::canonicalForm(const icu::Locale& locale) {
  icu::Locale canonical(locale);
  UErrorCode status = U_ZERO_ERROR;
  canonical.canonicalize(status);
  return U_FAILURE(status) ? locale : canonical;
}

MatcherEngine::LikelyForm MatcherEngine::likelyForm(const icu::Locale& locale) {
  icu::Locale expanded(locale);
  UErrorCode status = U_ZERO_ERROR;
  expanded.addLikelySubtags(status);
  const icu::Locale& form = U_FAILURE(status) ? locale : expanded;
  return {form.getLanguage(), form.getScript(), form.getCountry(), form.getVariant()};
}

std::optional<size_t> MatcherEngine::positionOf(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= positions_.size()) return std::nullopt;
  return positions_[static_cast<size_t>(index)];
}

std::optional<size_t> MatcherEngine::indexOf(size_t position) const {
  const auto found = std::lower_bound(positions_.begin(), positions_.end(), position);
  if (found == positions_.end() || *found != position) return std::nullopt;
  return static_cast<size_t>(found - positions_.begin());
}

std::optional<size_t> MatcherEngine::bestPosition(const icu::Locale& desired) const {
  if (!matcher_) return std::nullopt;
  return positionOf(bestIndex(*matcher_, desired));
}

std::optional<size_t> MatcherEngine::bestPosition(const std::vector<const icu::Locale*>& desired) const {
  if (!matcher_) return std::nullopt;
  return positionOf(bestIndex(*matcher_, desired));
}

std::vector<std::optional<size_t>> MatcherEngine::bestPositionForEach(
    std::span<const std::string> preferences) const {
  std::vector<std::optional<size_t>> result(preferences.size());
  if (!matcher_) return result;
  for (size_t i = 0; i < preferences.size(); ++i) {
    std::optional<icu::Locale> parsed;
    if (const icu::Locale* desired = readableLocale(preferences[i], parsed))
      result[i] = bestPosition(*desired);
  }
  return result;
}

std::vector<size_t> MatcherEngine::servingPositions(const icu::Locale& desired) const {
  // Most lists serve nothing or little: one match tells whether any does.
  if (!matcher_ || bestIndex(*matcher_, desired) < 0) return {};
  return servingPositions(desired, std::vector<bool>(locales_.size(), false));
}

// Among the entries whose index `answered` does not mark.
std::vector<size_t> MatcherEngine::servingPositions(const icu::Locale& desired,
                                                    const std::vector<bool>& answered) const {
  std::vector<const icu::Locale*> serving;
  std::vector<size_t> servingPositions;
  for (size_t i = 0; i < locales_.size(); ++i) {
    if (answered[i]) continue;
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher_->isMatch(desired, *locales_[i], status) || U_FAILURE(status)) continue;
    serving.push_back(locales_[i]);
    servingPositions.push_back(positions_[i]);
  }
  std::vector<size_t> result;
  result.reserve(serving.size());
  for (size_t i : orderedByMatch(serving, desired)) result.push_back(servingPositions[i]);
  return result;
}

std::optional<std::pair<size_t, std::vector<size_t>>> MatcherEngine::firstServed(
    const std::vector<const icu::Locale*>& desired) const {
  for (size_t i = 0; i < desired.size(); ++i) {
    std::vector<size_t> serving = servingPositions(*desired[i]);
    if (!serving.empty()) return std::make_pair(i, std::move(serving));
  }
  return std::nullopt;
}

// Asking each entry whether it serves a preference costs far more than a
// match: a preference is asked only when a matcher over the entries left
// answers it, as the matcher over the list left would.
std::vector<std::vector<size_t>> MatcherEngine::servingPasses(
    const std::vector<const icu::Locale*>& desired) const {
  std::vector<std::vector<size_t>> passes;
  if (!matcher_) return passes;
  std::vector<bool> answered(locales_.size(), false);
  size_t left = locales_.size();
  // The list's own matcher answers for the entries left as long as its
  // answer is one of them; a matcher over those left is built only when it
  // is not, once for each pass.
  std::optional<icu::LocaleMatcher> leftMatcher;
  bool leftMatcherBuilt = false;
  std::vector<std::string_view> asked;
  for (size_t i = 0; i < desired.size() && left > 0; ++i) {
    const icu::Locale& wanted = *desired[i];
    // A preference that no entry left serves serves none in a later pass
    // either, since the entries left only become fewer: each is asked once.
    if (std::find(asked.begin(), asked.end(), wanted.getName()) != asked.end()) continue;
    asked.emplace_back(wanted.getName());
    const int32_t best = bestIndex(*matcher_, wanted);
    if (best < 0) continue;
    if (answered[static_cast<size_t>(best)]) {
      if (!leftMatcherBuilt) {
        leftMatcher = buildMatcher(localesLeft(answered));
        leftMatcherBuilt = true;
      }
      if (!leftMatcher || bestIndex(*leftMatcher, wanted) < 0) continue;
    }
    std::vector<size_t> serving = servingPositions(wanted, answered);
    if (serving.empty()) continue;
    for (size_t position : serving) answered[*indexOf(position)] = true;
    left -= serving.size();
    leftMatcherBuilt = false;
    passes.push_back(std::move(serving));
  }
  return passes;
}

std::vector<const icu::Locale*> MatcherEngine::localesLeft(const std::vector<bool>& answered) const {
  std::vector<const icu::Locale*> locales;
  for (size_t i = 0; i < locales_.size(); ++i) {
    if (!answered[i]) locales.push_back(locales_[i]);
  }
  return locales;
}

MatchCloseness MatcherEngine::closeness(const icu::Locale& desired, size_t position) const {
  const std::optional<size_t> index = indexOf(position);
  if (!index) return MatchCloseness::kLanguage;
  LikelyForm wanted = likelyForm(desired);
  LikelyForm given = likelyForms()[*index];
  if (wanted.language != given.language) {
    // A deprecated or macrolanguage code and its replacement (iw and he, tl
    // and fil, sh and sr-Latn, cmn and zh) are one language: compared again
    // in canonical form, which only a match across two codes pays for.
    wanted = likelyForm(canonicalForm(desired));
    given = likelyForm(canonicalForm(*locales_[*index]));
    if (wanted.language != given.language) return MatchCloseness::kLanguage;
  }
  if (wanted.script != given.script) return MatchCloseness::kScript;
  if (wanted.region != given.region || wanted.variant != given.variant) return MatchCloseness::kRegion;
  return MatchCloseness::kExact;
}

const icu::Locale* readableLocale(std::string_view identifier, std::optional<icu::Locale>& parsed) {
  if (const icu::Locale* known = knownLocale(identifier)) return known;
  parsed = parsedLocale(identifier);
  return parsed ? &*parsed : nullptr;
}

std::vector<const icu::Locale*> readablePreferences(std::span<const std::string> preferences,
                                                    std::deque<icu::Locale>& parsed) {
  std::vector<const icu::Locale*> result;
  result.reserve(preferences.size());
  for (const std::string& preference : preferences) {
    if (const icu::Locale* locale = readableEntry(preference, parsed)) result.push_back(locale);
  }
  return result;
}

}  // namespace tongwell::platform
