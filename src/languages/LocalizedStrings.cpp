// Strings of a bundle in the user's global language rather than the running
// program's own.
//
// The localization chosen for each bundle is remembered in one process-wide
// cache of the 64 bundles used most recently: the preference read and the
// matching run once per bundle while it stays there, and a later change of
// the global list is seen only by bundles without an entry.
#include "languages/LocalizedStrings.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "languages/SystemLanguages.h"
#include "platform/Facilities.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

// Enough for every bundle a process reads; beyond that the entry used least
// recently is forgotten and chosen again at its next use.
constexpr size_t kCacheCapacity = 64;

// Bundles are told apart by their resource directory.
struct PreferredLocalizationCache {
  std::mutex lock;
  platform::SizeLimitedCache<std::string, std::string> entries{kCacheCapacity};
};

PreferredLocalizationCache& sharedPreferredLocalizationCache() {
  // Made once and never destroyed, so that a call during the process's exit
  // still finds it.
  static PreferredLocalizationCache* const cache = new PreferredLocalizationCache;
  return *cache;
}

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

// The cached localization of `bundle`, chosen and stored on a miss. The lock
// covers the whole miss, so two threads never choose for the same bundle at
// once and no caller sees an entry half made.
std::optional<std::string> preferredLocalization(const Bundle& bundle) {
  PreferredLocalizationCache& cache = sharedPreferredLocalizationCache();
  const std::lock_guard<std::mutex> guard(cache.lock);
  if (std::optional<std::string> cached = cache.entries.find(bundle.path())) return cached;
  std::optional<std::string> chosen = chooseLocalization(bundle);
  if (chosen) cache.entries.insert(bundle.path(), *chosen);
  return chosen;
}

}  // namespace

OptionalString internal::localizedStringInDeviceLanguageForKey(const Bundle& receiver, StringArg key) {
  if (!key) return std::nullopt;
  const std::optional<std::string> localization = preferredLocalization(receiver);
  // The string itself is read outside the lock. Without a localization the
  // platform makes its own choice.
  return platform::services().bundleLocalizedString(receiver, *key, localization.value_or(std::string()));
}

}  // namespace tongwell
