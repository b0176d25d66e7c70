#include "platform/IcuIdentifier.h"

#include <unicode/uloc.h>

#include <algorithm>

#include "platform/Services.h"

namespace tongwell::platform::internal {
namespace {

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

bool isKeywordCharacter(char c, bool inValue) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return inValue && (c == '-' || c == '_' || c == '/' || c == '+');
}

// "key=value;key=value", as ICU writes keywords after the at sign.
bool isKeywordList(std::string_view list) {
  size_t start = 0;
  while (true) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view pair = list.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (equals == 0 || equals == std::string_view::npos || equals + 1 == pair.size()) return false;
    for (size_t i = 0; i < pair.size(); ++i) {
      if (i != equals && !isKeywordCharacter(pair[i], i > equals)) return false;
    }
    if (end == list.size()) return true;
    start = end + 1;
  }
}

}  // namespace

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
  const std::string_view keywords = at == std::string_view::npos ? "" : identifier.substr(at + 1);
  if (at != std::string_view::npos && !isKeywordList(keywords)) return std::nullopt;

  // Only text that parses as a whole tag reaches the rest of ICU, which
  // misbehaves on some malformed identifiers that uloc_getName lets through.
  std::string tag = replaceAll(std::string(identifier.substr(0, at)), '_', '-');
  if (!tag.empty() && tag.front() == '-') tag.insert(0, "und");  // ICU writes "und_US" as "_US"
  std::optional<std::string> name = fromLanguageTag(tag);
  if (!name) return std::nullopt;
  if (!keywords.empty()) {
    *name += name->find('@') == std::string::npos ? '@' : ';';
    *name += keywords;
  }
  return fromLocaleId(*name);
}

std::optional<icu::Locale> icuLocale(std::string_view identifier) {
  const std::optional<std::string> name = icuIdentifier(identifier);
  if (!name) return std::nullopt;
  icu::Locale locale(name->c_str());
  if (locale.isBogus()) return std::nullopt;
  return locale;
}

}  // namespace tongwell::platform::internal
