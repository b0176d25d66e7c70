#include "identifiers/Normalization.h"

#include <algorithm>

#include "data/LanguageCodeExceptions.h"
#include "platform/Services.h"

namespace tongwell::internal {

std::span<const data::LanguageExemplar> languagesToExemplarStrings() { return data::languageExemplars(); }

std::optional<std::string_view> supportedLanguageExemplar(std::string_view language) {
  const auto table = languagesToExemplarStrings();
  const auto found = std::lower_bound(
      table.begin(), table.end(), language,
      [](const data::LanguageExemplar& entry, std::string_view key) { return entry.language < key; });
  if (found == table.end() || found->language != language) return std::nullopt;
  return found->exemplar;
}

OptionalString normalizedLanguageIdentifierFromString(StringArg identifier) {
  if (!identifier) return std::nullopt;
  if (supportedLanguageExemplar(*identifier)) return std::string(*identifier);

  // Canonicalize first, even when the exception table then answers from the
  // argument as received.
  const auto canonical = platform::services().canonicalLanguageIdentifier(*identifier);
  if (!canonical) return std::string(*identifier);
  if (const auto exception = data::findLanguageCodeException(*identifier)) return std::string(*exception);
  if (const auto exception = data::findLanguageCodeException(*canonical)) return std::string(*exception);
  return canonical;
}

}  // namespace tongwell::internal
