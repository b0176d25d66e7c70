// The user's, the system's and the device's language lists. The system and
// device lists are computed once per process: function-local statics make
// every other thread that makes the first call wait for the one computing it.
#include "languages/SystemLanguages.h"

#include <algorithm>
#include <string>

#include "identifiers/IdentifierTransforms.h"
#include "platform/Facilities.h"
#include "platform/PreferenceKeys.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

bool hasElements(const OptionalStringList& list) { return list && !list->empty(); }

StringList computeBaseSystemLanguages() {
  StringList result;
  for (const std::string& language : platform::services().platformSystemLanguages()) {
    if (OptionalString base = internal::baseLanguageFromLanguage(language)) {
      platform::appendUnique(result, std::move(*base));
    }
  }
  return result;
}

StringList computeDeviceLanguages() {
  const platform::Services& platform = platform::services();
  StringList result;
  for (std::string localization : platform.bundleLocalizations(platform.platformBundle())) {
    std::replace(localization.begin(), localization.end(), '_', '-');
    platform::appendUnique(result, std::move(localization));
  }
  return result;
}

}  // namespace

namespace internal {

StringList globalPreferredLanguages() {
  const platform::Services& platform = platform::services();
  if (OptionalStringList languages = platform.globalDomainValue(platform::kLanguagesKey);
      hasElements(languages)) {
    return std::move(*languages);
  }
  if (OptionalStringList languages = platform.globalPreferenceValue(platform::kLanguagesKey);
      hasElements(languages)) {
    return std::move(*languages);
  }
  return {std::string(platform::kBackstopLanguage)};
}

const StringList& deviceLanguages() {
  static const StringList languages = computeDeviceLanguages();
  return languages;
}

}  // namespace internal

std::string internal::deviceLanguage() { return platform::services().platformDeviceLanguage(); }

const StringList& internal::baseSystemLanguages() {
  static const StringList languages = computeBaseSystemLanguages();
  return languages;
}
}  // namespace tongwell
