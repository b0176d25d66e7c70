// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The matcher engine: one list of available identifiers, read once and
// prepared for matching, answering every question the library asks of a
// match over that list.
//
// Building it parses each distinct entry once and builds ICU's matcher over
// the readable ones; the entries' likely subtags are added at the first
// closeness() question, which most lists are never asked. Threads may share
// it. Answers name entries by their position
// in the list the engine was built over; a repeated entry is answered as its
// first occurrence, and an entry ICU cannot read is never answered.
#ifndef TONGWELL_PLATFORM_MATCHERENGINE_H_
#define TONGWELL_PLATFORM_MATCHERENGINE_H_

#include <unicode/localematcher.h>

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tongwell::platform {

// An available list as callers hold it: an optional first entry (such as a
// placeholder put before the caller's own list), then the rest. Entry i is
// the head for i == 0 when there is one.
class EntryList {
 public:
  explicit EntryList(std::span<const std::string> rest) : rest_(rest) {}
  EntryList(std::string_view head, std::span<const std::string> rest) : head_(head), rest_(rest) {}

  size_t size() const { return rest_.size() + (head_ ? 1 : 0); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](size_t i) const {
    if (head_) return i == 0 ? *head_ : std::string_view(rest_[i - 1]);
    return rest_[i];
  }

  const std::optional<std::string_view>& head() const { return head_; }
  std::span<const std::string> rest() const { return rest_; }

  // The entries in order, as one list.
  std::vector<std::string> copied() const;

 private:
  std::optional<std::string_view> head_;
  std::span<const std::string> rest_;
};

// How closely an entry serves a desired locale, both with their likely
// subtags added; closest first.
enum class MatchCloseness {
  kExact,     // the same language, script, region and variant
  kRegion,    // the same language and script, another region or variant
  kScript,    // the same language, another script
  kLanguage,  // another language that the matcher lets serve
};

class MatcherEngine {
 public:
  explicit MatcherEngine(const EntryList& list);
  MatcherEngine(const MatcherEngine&) = delete;
  MatcherEngine& operator=(const MatcherEngine&) = delete;

  // How many entries the list had, repeated and unreadable ones included.
  size_t entryCount() const { return entryCount_; }

  // The position of the entry that best serves `desired`; absent when none
  // does.
  std::optional<size_t> bestPosition(const icu::Locale& desired) const;

  // The same for the preferences taken together, their order weighing in
  // ICU's choice; absent when none is served.
  std::optional<size_t> bestPosition(const std::vector<const icu::Locale*>& desired) const;

  // For each preference alone, the position of the entry that best serves
  // it; absent for a preference that none serves or that ICU cannot read.
  std::vector<std::optional<size_t>> bestPositionForEach(std::span<const std::string> preferences) const;

  // The positions of every entry that serves `desired`, in the order of
  // ICU's picks (the best, then the best of the rest, ...); empty when none
  // does.
  std::vector<size_t> servingPositions(const icu::Locale& desired) const;

  // For the first of `desired` that some entry serves, its index and what
  // servingPositions answers for it; absent when none is served.
  std::optional<std::pair<size_t, std::vector<size_t>>> firstServed(
      const std::vector<const icu::Locale*>& desired) const;

  // What firstServed answers pass after pass, each pass over the entries
  // that no earlier pass answered: for each such pass, the positions of
  // firstServed's answer over the entries left. Whether an entry serves a
  // preference does not depend on the other entries, and the order of a
  // pass is ICU's over the serving entries alone, so each pass is what an
  // engine over the entries left would answer. Passes end when no entry
  // left serves a preference.
  std::vector<std::vector<size_t>> servingPasses(const std::vector<const icu::Locale*>& desired) const;

  // How closely the entry at `position` (an answer of this engine) serves
  // `desired`, from the entries' likely subtags, prepared at the first call.
  MatchCloseness closeness(const icu::Locale& desired, size_t position) const;

 private:
  // The subtags of an identifier once its likely subtags are added.
  struct LikelyForm {
    std::string language;
    std::string script;
    std::string region;
    std::string variant;
  };

  // The locale with its aliases replaced (iw -> he); the locale itself when ICU cannot.

  static icu::Locale canonicalForm(const icu::Locale& locale);

  static LikelyForm likelyForm(const icu::Locale& locale);
  std::vector<size_t> servingPositions(const icu::Locale& desired, const std::vector<bool>& answered) const;
  std::vector<const icu::Locale*> localesLeft(const std::vector<bool>& answered) const;
  std::optional<size_t> positionOf(int32_t index) const;
  std::optional<size_t> indexOf(size_t position) const;
  const std::vector<LikelyForm>& likelyForms() const;

  size_t entryCount_;
  std::deque<icu::Locale> parsed_;
  // By the matcher's index: each readable distinct entry.
  std::vector<const icu::Locale*> locales_;
  std::vector<size_t> positions_;
  mutable std::once_flag likelyPrepared_;
  mutable std::vector<LikelyForm> likely_;
  std::optional<icu::LocaleMatcher> matcher_;
};

// The readable preferences, parsed: the process's pre-parsed locales are
// pointed at, the others kept in `parsed`.
std::vector<const icu::Locale*> readablePreferences(std::span<const std::string> preferences,
                                                    std::deque<icu::Locale>& parsed);

// The locale for one identifier, as readablePreferences reads it, kept in
// `parsed` unless the process keeps it parsed; null when ICU cannot read it.
const icu::Locale* readableLocale(std::string_view identifier, std::optional<icu::Locale>& parsed);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_MATCHERENGINE_H_
