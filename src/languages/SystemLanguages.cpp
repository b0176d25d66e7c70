// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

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
  platform::UniqueList<std::string> result;
  for (const std::string& language : platform::services().platformSystemLanguages()) {
    if (OptionalString base = internal::baseLanguageFromLanguage(language)) result.append(std::move(*base));
  }
  return std::move(result).take();
}

StringList computeDeviceLanguages() {
  const platform::Services& platform = platform::services();
  platform::UniqueList<std::string> result;
  for (std::string localization : platform.bundleLocalizations(platform.platformBundle())) {
    std::replace(localization.begin(), localization.end(), '_', '-');
    result.append(std::move(localization));
  }
  return std::move(result).take();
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

namespace internal {

std::string deviceLanguage() { return platform::services().platformDeviceLanguage(); }

const StringList& baseSystemLanguages() {
  static const StringList languages = computeBaseSystemLanguages();
  return languages;
}
}  // namespace internal
}  // namespace tongwell
