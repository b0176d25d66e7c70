// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Localization matching on icu::LocaleMatcher and CLDR's language-matching
// data, answered by the engine that matcherFor gives for the list: the
// process's kept engine (see KeptMatcher.h), so that a caller asking again
// with the same list pays only for finding it.
#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_set>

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

std::vector<ServedLocalizations> Services::servedPasses(const std::vector<std::string>& available,
                                                        const std::vector<std::string>& preferences) const {
  std::vector<ServedLocalizations> passes;
  std::vector<std::string> left = available;
  while (!left.empty()) {
    ServedLocalizations pass = servedLocalizations(left, preferences);
    const std::unordered_set<std::string_view> named(pass.entries.begin(), pass.entries.end());
    const auto kept = std::remove_if(left.begin(), left.end(),
                                     [&](const std::string& entry) { return named.count(entry) != 0; });
    // An answer that names no entry left would name none again.
    const bool last = kept == left.end() || !pass.served;
    left.erase(kept, left.end());
    passes.push_back(std::move(pass));
    if (last) break;
  }
  return passes;
}

std::vector<ServedLocalizations> RealServices::servedPasses(
    const std::vector<std::string>& available, const std::vector<std::string>& preferences) const {
  std::vector<ServedLocalizations> passes;
  if (available.empty()) return passes;
  std::deque<icu::Locale> parsed;
  const std::vector<const icu::Locale*> desired = readablePreferences(preferences, parsed);
  std::unordered_set<std::string_view> named;
  if (!desired.empty()) {
    for (const std::vector<size_t>& positions : matcherFor(EntryList(available))->servingPasses(desired)) {
      ServedLocalizations& pass = passes.emplace_back(ServedLocalizations{{}, true});
      pass.entries.reserve(positions.size());
      for (size_t position : positions) {
        pass.entries.push_back(available[position]);
        named.insert(available[position]);
      }
    }
  }
  // The entries left serve no preference: the last pass falls back to the
  // first of them.
  const auto firstLeft = std::find_if(available.begin(), available.end(),
                                      [&](const std::string& entry) { return named.count(entry) == 0; });
  if (firstLeft != available.end()) passes.push_back({{*firstLeft}, false});
  return passes;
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
