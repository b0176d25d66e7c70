// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Localization matching on icu::LocaleMatcher and CLDR's language-matching
// data, answered by the engine that matcherFor gives for the list: the
// process's kept engine (see KeptMatcher.h), so that a caller asking again
// with the same list pays only for finding it.
#include <deque>
#include <memory>

#include "platform/KeptMatcher.h"
#include "platform/Services.h"

namespace tongwell::platform {

std::optional<std::string> Services::mostPreferredLanguage(const std::vector<std::string>& candidates,
                                                           const std::vector<std::string>& preferred) const {
  // The order of the preferences weighs in ICU's choice, so each one stays.
  std::deque<icu::Locale> parsed;
  const std::vector<const icu::Locale*> desired = readablePreferences(preferred, parsed);
  if (desired.empty() || candidates.empty()) return std::nullopt;
  const std::optional<size_t> best = matcherFor(EntryList(candidates))->bestPosition(desired);
  if (!best) return std::nullopt;
  return candidates[*best];
}

ServedLocalizations Services::servedLocalizations(const std::vector<std::string>& available,
                                                  const std::vector<std::string>& preferences) const {
  if (available.empty()) return {};
  // Without a preference that ICU can read nothing is served, and the
  // available list need not be read at all.
  std::deque<icu::Locale> parsed;
  const std::vector<const icu::Locale*> desired = readablePreferences(preferences, parsed);
  if (!desired.empty()) {
    if (const auto served = matcherFor(EntryList(available))->firstServed(desired)) {
      ServedLocalizations result{{}, true};
      result.entries.reserve(served->second.size());
      for (size_t position : served->second) result.entries.push_back(available[position]);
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
    const EntryList& available, const std::vector<std::string>& preferences) const {
  std::vector<std::optional<std::string>> result(preferences.size());
  if (available.empty()) return result;
  const std::vector<std::optional<size_t>> best = matcherFor(available)->bestPositionForEach(preferences);
  // A preference that nothing serves is answered with the first entry.
  for (size_t i = 0; i < preferences.size(); ++i) result[i].emplace(available[best[i].value_or(0)]);
  return result;
}

std::shared_ptr<const MatcherEngine> Services::matcherFor(const EntryList& available) const {
  return keptMatcherEngine(available);
}

}  // namespace tongwell::platform
