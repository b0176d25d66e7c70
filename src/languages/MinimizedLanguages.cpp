// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Reduction of a user's language list to a short list drawn from the
// MinimizedLanguages vocabulary: the user's best entry, the best entry of the
// device language that serves the user, and their base languages.
#include "data/MinimizedLanguages.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "identifiers/IdentifierTransforms.h"
#include "languages/MinimizedLanguages.h"
#include "languages/SystemLanguages.h"
#include "platform/Facilities.h"
#include "platform/FindOrBuildCache.h"
#include "platform/LogText.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

// The name the fault message gives the operation.
constexpr const char* kOperationName = "tongwell::TongwellExtensions::minimizedLanguagesFromLanguages";

// How the log prints an absent value.
constexpr const char* kAbsent = "(null)";

// The vocabulary in the list form the matcher takes, made once from the
// constant table.
const StringList& minimizedLanguageVocabulary() {
  static const StringList vocabulary = [] {
    const auto entries = data::minimizedLanguages();
    return StringList(entries.begin(), entries.end());
  }();
  return vocabulary;
}

OptionalString firstPreferredLocalization(const StringList& available, const StringList& preferences) {
  StringList chosen = platform::services().preferredLocalizations(available, preferences);
  if (chosen.empty()) return std::nullopt;
  return std::move(chosen.front());
}

// The languages a fault message shows; beyond them it says how many more.
constexpr size_t kShownLanguages = 16;

std::string joined(const StringList& list) {
  std::string text;
  for (size_t i = 0; i < std::min(list.size(), kShownLanguages); ++i) {
    if (i > 0) text += ',';
    text += platform::escapedForLog(list[i]);
  }
  if (list.size() > kShownLanguages)
    text += ",... (" + std::to_string(list.size() - kShownLanguages) + " more)";
  return text;
}

std::string shown(const OptionalString& value) { return value ? platform::escapedForLog(*value) : kAbsent; }

struct Reduction {
  OptionalString minimizedLanguage;
  OptionalString minimizedLanguageBase;
  OptionalString deviceLanguage;
  OptionalString minimizedDeviceLanguage;
  OptionalString minimizedDeviceLanguageBase;

  bool complete() const {
    return minimizedLanguage && minimizedLanguageBase && minimizedDeviceLanguage &&
           minimizedDeviceLanguageBase;
  }
};

Reduction reduce(const StringList& languages) {
  const StringList& vocabulary = minimizedLanguageVocabulary();
  Reduction r;
  r.minimizedLanguage = firstPreferredLocalization(vocabulary, languages);
  r.minimizedLanguageBase = internal::baseLanguageFromLanguage(r.minimizedLanguage);
  r.deviceLanguage = firstPreferredLocalization(internal::deviceLanguages(), languages);
  if (r.deviceLanguage)
    r.minimizedDeviceLanguage = firstPreferredLocalization(vocabulary, {*r.deviceLanguage});
  r.minimizedDeviceLanguageBase = internal::baseLanguageFromLanguage(r.minimizedDeviceLanguage);
  return r;
}

// Whether the failure that `cause` describes is reported for the first time
// in the process (among the most recent causes, which are bounded).
bool isNewCause(const std::string& cause) {
  static auto* const reported = new platform::FindOrBuildCache<std::string, bool>(64);
  bool isNew = false;
  reported->findOrBuild(cause, [&] {
    isNew = true;
    return std::make_shared<const bool>(true);
  });
  return isNew;
}

// Reported once per cause: the values the reduction found, and the
// languages it was given.
void reportFailure(const StringList& languages, const Reduction& r) {
  const platform::Services& platform = platform::services();
  if (!platform.faultLogEnabled()) return;
  const std::string message = std::string(kOperationName) + ": Unable to minimize languages. languages = [ " +
                              joined(languages) + " ], minimizedLanguage = " + shown(r.minimizedLanguage) +
                              ", , minimizedLanguageBase = " + shown(r.minimizedLanguageBase) +
                              ", deviceLanguage = " + shown(r.deviceLanguage) +
                              ", minimizedDeviceLanguage = " + shown(r.minimizedDeviceLanguage) +
                              ", minimizedDeviceLanguageBase = " + shown(r.minimizedDeviceLanguageBase);
  if (isNewCause(message)) platform.faultLog(message);
}

}  // namespace

namespace internal {

StringList minimizedLanguagesFromLanguages(const OptionalStringList& languages) {
  if (!languages || languages->empty()) return {};
  const Reduction r = reduce(*languages);
  platform::UniqueList<std::string> result;
  if (!r.complete()) {
    reportFailure(*languages, r);
    for (const std::string& language : *languages) result.append(language);
    return std::move(result).take();
  }
  result.append(*r.minimizedLanguage);
  if (*r.minimizedLanguageBase != *r.minimizedDeviceLanguageBase) result.append(*r.minimizedLanguageBase);
  result.append(*r.minimizedDeviceLanguage);
  result.append(*r.minimizedDeviceLanguageBase);
  return std::move(result).take();
}

}  // namespace internal
}  // namespace tongwell
