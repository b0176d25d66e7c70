// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Strings of a bundle in the user's global language rather than the running
// program's own.
//
// The localization chosen for each bundle is remembered in one process-wide
// cache of the 64 bundles used most recently: the preference read and the
// matching run once per bundle while it stays there, and a later change of
// the global list is seen only by bundles without an entry.
#include "languages/LocalizedStrings.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "languages/SystemLanguages.h"
#include "platform/FindOrBuildCache.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

// Enough for every bundle a process reads; beyond that the entry used least
// recently is forgotten and chosen again at its next use. Bundles are told
// apart by their resource directory.
constexpr size_t kKeptBundles = 64;
using ChosenLocalizations =
    platform::FindOrBuildCache<std::string, std::string, platform::StringHash, platform::StringEqual>;

// The bundle's localization that best serves the global language list;
// absent when the platform names none.
std::optional<std::string> chooseLocalization(const Bundle& bundle) {
  const platform::Services& platform = platform::services();
  const StringList preferences = internal::globalPreferredLanguages();
  const std::vector<std::string> chosen =
      platform.preferredLocalizations(platform.bundleLocalizations(bundle), preferences);
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

// The kept localization of `bundle`, chosen and kept on a miss. Misses take
// one lock in turn, so that a bundle's localization is chosen once even when
// threads first ask for it together: the choice reads the preferences, and
// two choices could differ.
std::optional<std::string> preferredLocalization(const Bundle& bundle) {
  // Made once and never destroyed, so that a call during the process's exit
  // still finds them.
  static auto* const kept = new ChosenLocalizations(kKeptBundles);
  static auto* const choosing = new std::mutex;
  ChosenLocalizations::Handle chosen = kept->find(bundle.path());
  if (!chosen) {
    const std::lock_guard lock(*choosing);
    chosen = kept->findOrBuild(bundle.path(), [&] {
      std::optional<std::string> localization = chooseLocalization(bundle);
      return localization ? std::make_shared<const std::string>(std::move(*localization)) : nullptr;
    });
  }
  if (!chosen) return std::nullopt;
  return *chosen;
}

}  // namespace

namespace internal {

OptionalString localizedStringInDeviceLanguageForKey(const Bundle& receiver, StringArg key) {
  if (!key) return std::nullopt;
  const std::optional<std::string> localization = preferredLocalization(receiver);
  // Without a localization the platform makes its own choice.
  return platform::services().bundleLocalizedString(receiver, *key, localization.value_or(std::string()));
}

}  // namespace internal
}  // namespace tongwell
