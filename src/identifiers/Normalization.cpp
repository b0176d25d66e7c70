// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "identifiers/Normalization.h"

#include <string>
#include <utility>

#include "data/LanguageCodeExceptions.h"
#include "platform/Services.h"

namespace tongwell::internal {

data::TableRange<data::LanguageExemplar> languagesToExemplarStrings() { return data::languageExemplars(); }

std::optional<std::string_view> supportedLanguageExemplar(std::string_view language) {
  return data::findLanguageExemplar(language);
}

namespace {

// The normalized form of an identifier that is not a supported key. The
// platform keeps its canonical forms, so nothing here needs keeping.
std::string normalizedUnsupported(std::string_view identifier) {
  // Canonicalize first, even when the exception table then answers from the
  // argument as received.
  const auto canonical = platform::services().canonicalLanguageIdentifier(identifier);
  if (!canonical) return std::string(identifier);
  if (const auto exception = data::findLanguageCodeException(identifier)) return std::string(*exception);
  if (const auto exception = data::findLanguageCodeException(*canonical)) return std::string(*exception);
  return *canonical;
}

}  // namespace

OptionalString normalizedLanguageIdentifierFromString(StringArg identifier) {
  if (!identifier) return std::nullopt;
  if (supportedLanguageExemplar(*identifier)) return std::string(*identifier);
  return normalizedUnsupported(*identifier);
}

}  // namespace tongwell::internal
