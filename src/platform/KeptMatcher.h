// An ICU matcher built once over a list of available identifiers, and the
// process's bounded store of such matchers keyed by the list's content.
#ifndef TONGWELL_PLATFORM_KEPTMATCHER_H_
#define TONGWELL_PLATFORM_KEPTMATCHER_H_

#include <unicode/localematcher.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tongwell::platform::internal {

// The readable entries of an available list, each distinct entry once, and
// ICU's matcher over them. Immutable once built, so threads may share it.
class KeptMatcher {
 public:
  explicit KeptMatcher(const std::vector<std::string>& available);

  // Over a part of a list whose first entry stands at `firstPosition`; the
  // positions answered are those in the whole list.
  KeptMatcher(std::span<const std::string> entries, size_t firstPosition);
  KeptMatcher(const KeptMatcher&) = delete;
  KeptMatcher& operator=(const KeptMatcher&) = delete;

  // The position in the available list of the entry that best serves
  // `desired`; absent when none does.
  std::optional<size_t> bestPosition(const icu::Locale& desired) const;

  // The same for the preferences taken together, their order weighing in
  // ICU's choice; absent when none is served.
  std::optional<size_t> bestPosition(const std::vector<const icu::Locale*>& desired) const;

  // For each preference alone, the position of the entry that best serves
  // it; absent for a preference that none serves or that ICU cannot read.
  std::vector<std::optional<size_t>> bestPositionForEach(const std::vector<std::string>& preferences) const;

  // The positions of every entry that serves `desired`, best first; empty
  // when none does. Each position is a distinct entry's first occurrence.
  std::vector<size_t> servingPositions(const icu::Locale& desired) const;

  // The entries that serve `desired`, in the list's order, each with its
  // position; the locales live as long as the matcher.
  std::vector<std::pair<size_t, const icu::Locale*>> servingEntries(const icu::Locale& desired) const;

  // How many entries of the list the matcher was built over.
  size_t entryCount() const { return entryCount_; }

 private:
  std::optional<size_t> positionOf(int32_t index) const;

  size_t entryCount_;
  std::deque<icu::Locale> parsed_;
  std::vector<const icu::Locale*> locales_;
  std::vector<size_t> positions_;
  std::optional<icu::LocaleMatcher> matcher_;
};

// The kept matcher for a list with exactly this content, built at its first
// use. The store keeps at most kKeptMatcherEntries entries over all its lists
// and forgets the least recently used list to make room; a longer list is
// built for the call and not kept. Thread-safe.
std::shared_ptr<const KeptMatcher> keptMatcher(const std::vector<std::string>& available);

// The bound on the entries of all kept lists together.
inline constexpr size_t kKeptMatcherEntries = 2048;

// Lists longer than this are read in parts of this many entries by the two
// functions below, so that matching over them holds a bounded amount of
// memory (about 1 KiB per entry of a part) however long the list.
inline constexpr size_t kMatchedPartEntries = 1024;

// What KeptMatcher(available).bestPositionForEach(preferences) answers,
// reading `available` part by part.
std::vector<std::optional<size_t>> bestPositionForEachInParts(const std::vector<std::string>& available,
                                                              const std::vector<std::string>& preferences);

// For the first of `desired` that some entry of `available` serves, the
// index of that preference and what KeptMatcher(available).servingPositions
// answers for it, reading `available` part by part; absent when none is
// served.
std::optional<std::pair<size_t, std::vector<size_t>>> firstServedInParts(
    const std::vector<std::string>& available, const std::vector<const icu::Locale*>& desired);

// The preferences that ICU can read, parsed; the process's pre-parsed
// locales are pointed at, the others kept in `parsed`.
std::vector<const icu::Locale*> readablePreferences(const std::vector<std::string>& preferences,
                                                    std::deque<icu::Locale>& parsed);

}  // namespace tongwell::platform::internal

#endif  // TONGWELL_PLATFORM_KEPTMATCHER_H_
