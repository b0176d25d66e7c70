#include "platform/IcuIdentifier.h"

#include <unicode/uloc.h>

#include <algorithm>

#include "platform/Services.h"

namespace tongwell::platform::internal {
namespace {

// Whether any hyphen-separated subtag is a single character: a BCP 47
// extension ("-u-", "-x-") or a legacy tag ("i-klingon"), which only
// uloc_forLanguageTag understands.
bool hasSingletonSubtag(std::string_view tag) {
  size_t start = 0;
  while (start <= tag.size()) {
    size_t end = tag.find('-', start);
    if (end == std::string_view::npos) end = tag.size();
    if (end - start == 1) return true;
    start = end + 1;
  }
  return false;
}

// The ICU form of a BCP 47 tag; absent unless the whole tag parses, since
// uloc_forLanguageTag stops quietly at the first ill-formed subtag.
std::optional<std::string> fromLanguageTag(const std::string& tag) {
  char buffer[kIdentifierCapacity];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = uloc_forLanguageTag(tag.c_str(), buffer, kIdentifierCapacity, &parsed, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  if (parsed != static_cast<int32_t>(tag.size()) || length < 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

// uloc_getName accepts either separator and normalizes case and keywords.
std::optional<std::string> fromLocaleId(const std::string& id) {
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = uloc_getName(id.c_str(), buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length < 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace

bool isWellFormedIdentifier(std::string_view identifier) {
  if (!isInvariantIdentifierText(identifier)) return false;
  const std::string tag = replaceAll(std::string(identifier.substr(0, identifier.find('@'))), '_', '-');
  return fromLanguageTag(tag).has_value();
}

bool isInvariantIdentifierText(std::string_view text) {
  if (text.empty() || text.size() >= static_cast<size_t>(kIdentifierCapacity)) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::string replaceAll(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

std::optional<std::string> icuIdentifier(std::string_view identifier) {
  if (!isInvariantIdentifierText(identifier)) return std::nullopt;
  const size_t at = identifier.find('@');
  const std::string base(identifier.substr(0, at));
  const std::string keywords(at == std::string_view::npos ? "" : identifier.substr(at + 1));

  std::optional<std::string> name;
  const std::string tag = replaceAll(base, '_', '-');
  if (hasSingletonSubtag(tag)) {
    name = fromLanguageTag(tag);
    if (!name) return std::nullopt;
    if (!keywords.empty()) {
      *name += name->find('@') == std::string::npos ? '@' : ';';
      *name += keywords;
    }
    return fromLocaleId(*name);
  }
  return fromLocaleId(keywords.empty() ? base : base + '@' + keywords);
}

std::optional<icu::Locale> icuLocale(std::string_view identifier) {
  const std::optional<std::string> name = icuIdentifier(identifier);
  if (!name) return std::nullopt;
  icu::Locale locale(name->c_str());
  if (locale.isBogus()) return std::nullopt;
  return locale;
}

}  // namespace tongwell::platform::internal
