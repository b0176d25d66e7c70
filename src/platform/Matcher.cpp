// Localization matching on icu::LocaleMatcher and CLDR's language-matching
// data. A matcher is built per call, from the caller's own lists.
#include <unicode/localematcher.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/IcuIdentifier.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// The entries of a list that ICU can read, with their positions in it.
struct ReadableLocales {
  std::vector<icu::Locale> locales;
  std::vector<size_t> positions;
};

// With `distinct`, an entry equal to an earlier one is left out: the answers
// name entries by their text, and a repeated entry can never be a better
// match than its first occurrence. Callers such as the carousel's ranking
// hand over long lists in which a few languages repeat, and reading and
// matching each repeat again made those calls grow with the list's length.
ReadableLocales readable(const std::vector<std::string>& identifiers, bool distinct) {
  ReadableLocales result;
  std::unordered_set<std::string_view> seen;
  for (size_t i = 0; i < identifiers.size(); ++i) {
    if (distinct && !seen.insert(identifiers[i]).second) continue;
    if (std::optional<icu::Locale> locale = internal::icuLocale(identifiers[i])) {
      result.locales.push_back(std::move(*locale));
      result.positions.push_back(i);
    }
  }
  return result;
}

// A matcher over `supported` that answers nothing rather than its first
// supported locale when no desired locale is served.
std::optional<icu::LocaleMatcher> buildMatcher(const std::vector<icu::Locale>& supported) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> range(supported.begin(),
                                                                             supported.end());
  icu::LocaleMatcher matcher =
      icu::LocaleMatcher::Builder().setSupportedLocales(range).setNoDefaultLocale().build(status);
  if (U_FAILURE(status)) return std::nullopt;
  return matcher;
}

// The position among `supported` of the best match for `desired`; -1 for none.
int32_t bestIndex(const icu::LocaleMatcher& matcher, const std::vector<icu::Locale>& desired) {
  if (desired.empty()) return -1;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::RangeIterator<std::vector<icu::Locale>::const_iterator> range(desired.begin(), desired.end());
  icu::LocaleMatcher::Result result = matcher.getBestMatchResult(range, status);
  if (U_FAILURE(status)) return -1;
  return result.getSupportedIndex();
}

// The positions in `available` of the entries that serve `desired`, the
// matcher's own pick first and the others by descending match quality.
std::vector<size_t> servingEntries(const icu::LocaleMatcher& matcher, const ReadableLocales& available,
                                   const icu::Locale& desired) {
  const int32_t best = bestIndex(matcher, {desired});
  if (best < 0) return {};
  std::vector<std::pair<double, size_t>> others;
  for (size_t i = 0; i < available.locales.size(); ++i) {
    if (static_cast<int32_t>(i) == best) continue;
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher.isMatch(desired, available.locales[i], status) || U_FAILURE(status)) continue;
    const double quality = matcher.internalMatch(desired, available.locales[i], status);
    if (U_SUCCESS(status)) others.emplace_back(quality, i);
  }
  std::stable_sort(others.begin(), others.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<size_t> result{available.positions[static_cast<size_t>(best)]};
  for (const auto& [quality, i] : others) result.push_back(available.positions[i]);
  return result;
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
  // Without a preference that ICU can read nothing is served, and the long
  // available lists need not be read at all.
  const ReadableLocales desired = readable(preferences, /*distinct=*/false);
  std::optional<icu::LocaleMatcher> matcher;
  ReadableLocales supported;
  if (!desired.locales.empty()) supported = readable(available, /*distinct=*/true);
  if (!supported.locales.empty()) matcher = buildMatcher(supported.locales);
  if (matcher) {
    for (const icu::Locale& preference : desired.locales) {
      const std::vector<size_t> serving = servingEntries(*matcher, supported, preference);
      if (serving.empty()) continue;
      // Each position is a distinct entry's first occurrence.
      std::vector<std::string> result;
      result.reserve(serving.size());
      for (size_t position : serving) result.push_back(available[position]);
      return result;
    }
  }
  return {available.front()};
}

}  // namespace tongwell::platform
