// Localization matching on icu::LocaleMatcher and CLDR's language-matching
// data. Each thread keeps the matcher over the last available list it
// matched against, and remembers the last list that served none of its
// preferences.
#include <unicode/localematcher.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <memory_resource>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/IcuIdentifier.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// The entries of a list that ICU can read, with their positions in it. The
// locales that the process keeps parsed are only pointed at.
struct ReadableLocales {
  std::vector<const icu::Locale*> locales;
  std::vector<size_t> positions;
  std::deque<icu::Locale> parsed;
};

// With `distinct`, an entry equal to an earlier one is left out: the answers
// name entries by their text, and a repeated entry can never be a better
// match than its first occurrence. Callers such as the carousel's ranking
// hand over long lists in which a few languages repeat, and reading and
// matching each repeat again made those calls grow with the list's length.
ReadableLocales readable(const std::vector<std::string>& identifiers, bool distinct) {
  ReadableLocales result;
  result.locales.reserve(identifiers.size());
  result.positions.reserve(identifiers.size());
  // The entries seen so far live on the stack for lists of the usual sizes.
  std::array<std::byte, 8 * 1024> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
  std::pmr::unordered_set<std::string_view> seen(&arena);
  for (size_t i = 0; i < identifiers.size(); ++i) {
    if (distinct && !seen.insert(identifiers[i]).second) continue;
    const icu::Locale* locale = internal::knownLocale(identifiers[i]);
    if (locale == nullptr) {
      std::optional<icu::Locale> parsed = internal::icuLocale(identifiers[i]);
      if (!parsed) continue;
      locale = &result.parsed.emplace_back(std::move(*parsed));
    }
    result.locales.push_back(locale);
    result.positions.push_back(i);
  }
  return result;
}

const icu::Locale& dereferenced(const icu::Locale* locale) { return *locale; }

using LocaleRange =
    icu::Locale::ConvertingIterator<std::vector<const icu::Locale*>::const_iterator, decltype(&dereferenced)>;

// A matcher over `supported` that answers nothing rather than its first
// supported locale when no desired locale is served.
std::optional<icu::LocaleMatcher> buildMatcher(const std::vector<const icu::Locale*>& supported) {
  UErrorCode status = U_ZERO_ERROR;
  icu::LocaleMatcher matcher =
      icu::LocaleMatcher::Builder()
          .setSupportedLocalesViaConverter(supported.begin(), supported.end(), dereferenced)
          .setNoDefaultLocale()
          .build(status);
  if (U_FAILURE(status)) return std::nullopt;
  return matcher;
}

// The position among the supported locales of the best match for `desired`;
// -1 for none.
int32_t bestIndex(const icu::LocaleMatcher& matcher, const std::vector<const icu::Locale*>& desired) {
  if (desired.empty()) return -1;
  UErrorCode status = U_ZERO_ERROR;
  LocaleRange range(desired.begin(), desired.end(), dereferenced);
  icu::LocaleMatcher::Result result = matcher.getBestMatchResult(range, status);
  if (U_FAILURE(status)) return -1;
  return result.getSupportedIndex();
}

// The positions in `available` of the entries that serve `desired`, the
// matcher's own pick first and the others by descending match quality.
std::vector<size_t> servingEntries(const icu::LocaleMatcher& matcher, const ReadableLocales& available,
                                   const icu::Locale& desired) {
  const int32_t best = bestIndex(matcher, {&desired});
  if (best < 0) return {};
  std::vector<std::pair<double, size_t>> others;
  for (size_t i = 0; i < available.locales.size(); ++i) {
    if (static_cast<int32_t>(i) == best) continue;
    UErrorCode status = U_ZERO_ERROR;
    // An entry that serves `desired` lies within the matcher's threshold and
    // so has a positive quality; asking for the quality first spares the
    // match test for the many entries that are far off.
    const double quality = matcher.internalMatch(desired, *available.locales[i], status);
    if (U_FAILURE(status) || quality <= 0) continue;
    if (!matcher.isMatch(desired, *available.locales[i], status) || U_FAILURE(status)) continue;
    others.emplace_back(quality, i);
  }
  std::stable_sort(others.begin(), others.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<size_t> result{available.positions[static_cast<size_t>(best)]};
  for (const auto& [quality, i] : others) result.push_back(available.positions[i]);
  return result;
}

// What the calling thread last learnt about lists that serve none of their
// preferences. Whether an entry serves a preference depends on ICU's data
// alone, so every part of such a list serves none of them either: the answer
// is its first entry, and no matcher needs to be built. The carousel's
// ranking relies on this, asking again and again for a shrinking list once
// none of its remaining entries serves a preference.
class UnservedList {
 public:
  // Whether `available` is the remembered list for `preferences`, or that
  // list with some of its entries left out (the others in their order).
  bool covers(const std::vector<std::string>& available, const std::vector<std::string>& preferences) const {
    if (available.empty() || preferences != preferences_) return false;
    auto next = available_.begin();
    for (const std::string& entry : available) {
      next = std::find(next, available_.end(), entry);
      if (next == available_.end()) return false;
      ++next;
    }
    return true;
  }

  // Remembers that no entry of `available` serves any of `preferences`.
  void remember(const std::vector<std::string>& available, const std::vector<std::string>& preferences) {
    preferences_.assign(preferences.begin(), preferences.end());
    available_.assign(available.begin(), available.end());
  }

 private:
  std::vector<std::string> preferences_;
  std::vector<std::string> available_;
};

// The matcher over the last available list that the calling thread matched
// preferences against. Callers ask about one preference at a time against
// the same list (each preferred language in turn, each range of a header),
// and building ICU's matcher is most of the cost of a match.
struct KeptMatcher {
  std::vector<std::string> available;
  ReadableLocales supported;
  std::optional<icu::LocaleMatcher> matcher;
};

const KeptMatcher& keptMatcher(const std::vector<std::string>& available) {
  thread_local KeptMatcher kept;
  if (kept.matcher && kept.available == available) return kept;
  kept.matcher.reset();
  kept.supported = readable(available, /*distinct=*/true);
  if (!kept.supported.locales.empty()) kept.matcher = buildMatcher(kept.supported.locales);
  kept.available = available;
  return kept;
}

}  // namespace

std::optional<std::string> Services::mostPreferredLanguage(const std::vector<std::string>& candidates,
                                                           const std::vector<std::string>& preferred) const {
  // The order of the preferences weighs in ICU's choice, so each one stays.
  const ReadableLocales desired = readable(preferred, /*distinct=*/false);
  if (desired.locales.empty()) return std::nullopt;
  const ReadableLocales supported = readable(candidates, /*distinct=*/true);
  if (supported.locales.empty()) return std::nullopt;
  const std::optional<icu::LocaleMatcher> matcher = buildMatcher(supported.locales);
  if (!matcher) return std::nullopt;
  const int32_t best = bestIndex(*matcher, desired.locales);
  if (best < 0) return std::nullopt;
  return candidates[supported.positions[static_cast<size_t>(best)]];
}

std::vector<std::string> Services::preferredLocalizations(const std::vector<std::string>& available,
                                                          const std::vector<std::string>& preferences) const {
  if (available.empty()) return {};
  thread_local UnservedList unserved;
  if (unserved.covers(available, preferences)) {
    // Kept to the latest list, so that the next test is as short as it is.
    unserved.remember(available, preferences);
    return {available.front()};
  }
  // Without a preference that ICU can read nothing is served, and the long
  // available lists need not be read at all.
  const ReadableLocales desired = readable(preferences, /*distinct=*/false);
  const KeptMatcher* kept = desired.locales.empty() ? nullptr : &keptMatcher(available);
  if (kept != nullptr && kept->matcher) {
    for (const icu::Locale* preference : desired.locales) {
      const std::vector<size_t> serving = servingEntries(*kept->matcher, kept->supported, *preference);
      if (serving.empty()) continue;
      // Each position is a distinct entry's first occurrence.
      std::vector<std::string> result;
      result.reserve(serving.size());
      for (size_t position : serving) result.push_back(available[position]);
      return result;
    }
    unserved.remember(available, preferences);
  }
  return {available.front()};
}

}  // namespace tongwell::platform
