// Localization matching on icu::LocaleMatcher and CLDR's language-matching
// data. The matcher over an available list is kept by the list's content
// (see KeptMatcher.h), so that a caller asking again with the same list
// pays only for reading it.
#include <deque>
#include <memory>

#include "platform/KeptMatcher.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// Lists this long or shorter are kept when asked for their serving entries;
// longer ones (the carousel's ranking asks for ever shorter lists of many
// items) are built for the call, so that they do not push out the lists
// that come back.
constexpr size_t kKeptServingListLength = 64;

std::shared_ptr<const internal::KeptMatcher> matcherForServing(const std::vector<std::string>& available) {
  if (available.size() <= kKeptServingListLength) return internal::keptMatcher(available);
  return std::make_shared<const internal::KeptMatcher>(available);
}

}  // namespace

std::optional<std::string> Services::mostPreferredLanguage(const std::vector<std::string>& candidates,
                                                           const std::vector<std::string>& preferred) const {
  // The order of the preferences weighs in ICU's choice, so each one stays.
  std::deque<icu::Locale> parsed;
  const std::vector<const icu::Locale*> desired = internal::readablePreferences(preferred, parsed);
  if (desired.empty() || candidates.empty()) return std::nullopt;
  const std::optional<size_t> best = internal::keptMatcher(candidates)->bestPosition(desired);
  if (!best) return std::nullopt;
  return candidates[*best];
}

ServedLocalizations Services::servedLocalizations(const std::vector<std::string>& available,
                                                  const std::vector<std::string>& preferences) const {
  if (available.empty()) return {};
  // Without a preference that ICU can read nothing is served, and the long
  // available lists need not be read at all.
  std::deque<icu::Locale> parsed;
  const std::vector<const icu::Locale*> desired = internal::readablePreferences(preferences, parsed);
  if (!desired.empty() && available.size() > internal::kMatchedPartEntries) {
    if (const auto served = internal::firstServedInParts(available, desired)) {
      ServedLocalizations result{{}, true};
      result.entries.reserve(served->second.size());
      for (size_t position : served->second) result.entries.push_back(available[position]);
      return result;
    }
  } else if (!desired.empty()) {
    const std::shared_ptr<const internal::KeptMatcher> matcher = matcherForServing(available);
    for (const icu::Locale* preference : desired) {
      const std::vector<size_t> serving = matcher->servingPositions(*preference);
      if (serving.empty()) continue;
      ServedLocalizations result{{}, true};
      result.entries.reserve(serving.size());
      for (size_t position : serving) result.entries.push_back(available[position]);
      return result;
    }
  }
  return {{available.front()}, false};
}

std::vector<std::string> Services::preferredLocalizations(const std::vector<std::string>& available,
                                                          const std::vector<std::string>& preferences) const {
  return servedLocalizations(available, preferences).entries;
}

std::vector<std::optional<std::string>> Services::bestLocalizationForEach(
    const std::vector<std::string>& available, const std::vector<std::string>& preferences) const {
  std::vector<std::optional<std::string>> result(preferences.size());
  if (available.empty()) return result;
  // A list too long to be kept is read in parts.
  const std::vector<std::optional<size_t>> best =
      available.size() > internal::kKeptMatcherEntries
          ? internal::bestPositionForEachInParts(available, preferences)
          : internal::keptMatcher(available)->bestPositionForEach(preferences);
  // A preference that nothing serves is answered with the first entry.
  for (size_t i = 0; i < preferences.size(); ++i) result[i] = available[best[i].value_or(0)];
  return result;
}

}  // namespace tongwell::platform
