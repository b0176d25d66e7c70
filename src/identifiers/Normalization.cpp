#include "identifiers/Normalization.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "data/LanguageCodeExceptions.h"
#include "platform/Facilities.h"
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

namespace {

// The normalized form of an identifier that is not a supported key.
std::string normalizedUnsupported(std::string_view identifier) {
  // Canonicalize first, even when the exception table then answers from the
  // argument as received.
  const auto canonical = platform::services().canonicalLanguageIdentifier(identifier);
  if (!canonical) return std::string(identifier);
  if (const auto exception = data::findLanguageCodeException(identifier)) return std::string(*exception);
  if (const auto exception = data::findLanguageCodeException(*canonical)) return std::string(*exception);
  return *canonical;
}

// The real platform's answers depend on ICU's data and the identifier
// alone, so the last kNormalizationMemo of them are kept: canonicalizing
// costs ICU a scan of its language table.
constexpr size_t kNormalizationMemo = 1024;
// Longer identifiers are rare and not kept, which bounds the memo's memory.
constexpr size_t kMemoizedLength = 32;

std::string memoizedNormalizedUnsupported(std::string_view identifier) {
  if (!platform::realServicesInstalled() || identifier.size() > kMemoizedLength)
    return normalizedUnsupported(identifier);
  static std::mutex mutex;
  static auto* const memo = new platform::SizeLimitedCache<std::string, std::string>(kNormalizationMemo);
  std::string key(identifier);
  {
    const std::lock_guard lock(mutex);
    if (std::optional<std::string> known = memo->find(key)) return std::move(*known);
  }
  std::string normalized = normalizedUnsupported(identifier);
  const std::lock_guard lock(mutex);
  memo->insert(key, normalized);
  return normalized;
}

}  // namespace

OptionalString normalizedLanguageIdentifierFromString(StringArg identifier) {
  if (!identifier) return std::nullopt;
  if (supportedLanguageExemplar(*identifier)) return std::string(*identifier);
  return memoizedNormalizedUnsupported(*identifier);
}

}  // namespace tongwell::internal
