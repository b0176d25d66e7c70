// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Numbering systems of a locale, read from ICU's numbering-system data.
//
// Every operation works on its own copy of the receiver's components; the
// "numbers" keyword of that copy is rewritten to ask ICU about one system at
// a time.
#include "presentation/NumberingSystems.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/NumberingSystemData.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

constexpr std::string_view kNumbersKeyword = "numbers";
constexpr std::string_view kDefaultKeyword = "default";
constexpr std::string_view kFallbackSystem = "latn";

// Languages whose native, traditional and financial systems are not offered
// as choices: only their default system is probed.
constexpr std::array<std::string_view, 3> kDefaultOnlyLanguages = {"th", "zh", "yue"};
constexpr std::array<std::string_view, 1> kDefaultOnlyProbes = {"default"};
constexpr std::array<std::string_view, 4> kAllProbes = {"default", "native", "traditional", "finance"};

constexpr int64_t kShortSample = 123;
constexpr int64_t kFullSample = 1234567890;

using platform::NumberingSystemFacts;

// The receiver's identifier with its "numbers" keyword set to `keyword`.
std::string identifierWithNumbers(platform::Components components, std::string_view keyword) {
  components.keywords[std::string(kNumbersKeyword)] = std::string(keyword);
  return platform::services().identifierFromComponents(components);
}

std::span<const std::string_view> probesForLanguage(std::string_view language) {
  const bool defaultOnly = std::find(kDefaultOnlyLanguages.begin(), kDefaultOnlyLanguages.end(), language) !=
                           kDefaultOnlyLanguages.end();
  if (defaultOnly) return kDefaultOnlyProbes;
  return kAllProbes;
}

bool contains(const StringList& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

namespace internal {

std::string numberingSystem(const Locale& receiver) {
  platform::Components components = platform::services().componentsFromIdentifier(receiver.identifier());
  if (auto keyword = components.keywords.find(std::string(kNumbersKeyword));
      keyword != components.keywords.end() && !keyword->second.empty() &&
      keyword->second != kDefaultKeyword) {
    return keyword->second;
  }
  const std::optional<NumberingSystemFacts> system =
      platform::numberingSystemOfLocale(identifierWithNumbers(std::move(components), kDefaultKeyword));
  if (!system || !system->name) return std::string(kFallbackSystem);
  return *system->name;
}

StringList availableNumberingSystems(const Locale& receiver) {
  const platform::Components components =
      platform::services().componentsFromIdentifier(receiver.identifier());
  StringList systems;
  // The identifier's own value comes first, unresolved: it may name a system
  // that no probe would offer.
  if (auto keyword = components.keywords.find(std::string(kNumbersKeyword));
      keyword != components.keywords.end() && !keyword->second.empty()) {
    systems.push_back(keyword->second);
  }
  for (std::string_view probe : probesForLanguage(components.language)) {
    const std::optional<NumberingSystemFacts> system =
        platform::numberingSystemOfLocale(identifierWithNumbers(components, probe));
    if (!system || system->algorithmic || system->radix != 10 || !system->name) continue;
    if (!contains(systems, *system->name)) systems.push_back(*system->name);
  }
  if (!contains(systems, kFallbackSystem)) systems.emplace_back(kFallbackSystem);
  return systems;
}

std::string localizedStringForNumberingSystem(const Locale& receiver, StringArg numberingSystem,
                                              bool isShort) {
  const platform::Services& platform = platform::services();
  platform::Components components = platform.componentsFromIdentifier(receiver.identifier());
  if (numberingSystem) {
    components.keywords[std::string(kNumbersKeyword)] = std::string(*numberingSystem);
  } else {
    components.keywords.erase(std::string(kNumbersKeyword));
  }
  const Locale formatting = Locale::localeWithIdentifier(platform.identifierFromComponents(components));
  return platform.formatNumber(isShort ? kShortSample : kFullSample, formatting);
}

}  // namespace internal
}  // namespace tongwell
