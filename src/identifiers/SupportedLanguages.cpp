// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "identifiers/SupportedLanguages.h"

#include "identifiers/Normalization.h"
#include "platform/Services.h"

namespace tongwell {

namespace internal {

StringSet supportedLanguages() {
  const auto table = internal::languagesToExemplarStrings();
  StringSet languages;
  languages.reserve(table.size());
  for (const auto& entry : table) languages.emplace(entry.language());
  return languages;
}

OptionalString exemplarForLanguage(StringArg language) {
  if (!language) return std::nullopt;
  if (const auto exemplar = internal::supportedLanguageExemplar(*language)) return std::string(*exemplar);
  // Only the canonical form is tried: no exception table, base language or parent.
  const auto canonical = platform::services().canonicalLanguageIdentifier(*language);
  if (!canonical) return std::nullopt;
  if (const auto exemplar = internal::supportedLanguageExemplar(*canonical)) return std::string(*exemplar);
  return std::nullopt;
}

}  // namespace internal
}  // namespace tongwell
