// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support for the carousel: a platform whose language lists, matcher and
// random source are pinned, and which records what the library asked of it.
#ifndef TONGWELL_TESTS_CAROUSEL_FAKECAROUSELPLATFORM_H_
#define TONGWELL_TESTS_CAROUSEL_FAKECAROUSELPLATFORM_H_

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"

namespace tongwell::testing {

// A matcher that serves a preference only by string-equal entries: the
// entries equal to the first preference that any entry equals, else the
// first entry.
inline std::vector<std::string> exactMatch(const std::vector<std::string>& available,
                                           const std::vector<std::string>& preferences) {
  for (const auto& preference : preferences) {
    if (std::find(available.begin(), available.end(), preference) != available.end()) return {preference};
  }
  if (available.empty()) return {};
  return {available.front()};
}

class FakeCarouselPlatform : public testing::PassThroughServices {
 public:
  using Matcher = std::function<std::vector<std::string>(const std::vector<std::string>& available,
                                                         const std::vector<std::string>& preferences)>;

  std::vector<std::string> systemLanguages;
  std::vector<std::string> preferredLanguages{"en-US"};
  Matcher matcher = exactMatch;
  // The answers of randomBelow in turn; 0 once they run out.
  std::vector<uint32_t> draws;

  // What the library asked, in order: the name of each call.
  mutable std::vector<std::string> calls;
  mutable std::vector<std::vector<std::string>> preferenceLists;
  mutable std::vector<uint32_t> bounds;
  mutable std::vector<std::string> faults;

  int count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  void forget() const {
    calls.clear();
    preferenceLists.clear();
    bounds.clear();
    faults.clear();
  }

  std::vector<std::string> userPreferredLanguages() const override {
    calls.push_back("userPreferredLanguages");
    return preferredLanguages;
  }

  std::vector<std::string> platformSystemLanguages() const override {
    calls.push_back("platformSystemLanguages");
    return systemLanguages;
  }

  // Served unless the pinned matcher answers exactly the real matcher's
  // fallback of exactMatch.
  platform::ServedLocalizations servedLocalizations(
      const std::vector<std::string>& available, const std::vector<std::string>& preferences) const override {
    calls.push_back("preferredLocalizations");
    preferenceLists.push_back(preferences);
    std::vector<std::string> entries = matcher(available, preferences);
    const bool served =
        matcher.target<decltype(&exactMatch)>() == nullptr ||
        std::any_of(preferences.begin(), preferences.end(), [&](const std::string& preference) {
          return std::find(available.begin(), available.end(), preference) != available.end();
        });
    return {std::move(entries), served};
  }

  int32_t regionLanguageShares(const char*, double, platform::LanguageShare*, int32_t,
                               platform::Status* status) const override {
    calls.push_back("regionLanguageShares");
    *status = platform::kFailure;
    return 0;
  }

  void faultLog(std::string_view message) const override {
    calls.push_back("faultLog");
    faults.emplace_back(message);
  }

  uint32_t randomBelow(uint32_t bound) const override {
    calls.push_back("randomBelow");
    const size_t turn = bounds.size();
    bounds.push_back(bound);
    return turn < draws.size() ? draws[turn] : 0;
  }
};

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_CAROUSEL_FAKECAROUSELPLATFORM_H_
