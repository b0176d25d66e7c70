#include "platform/IcuIdentifier.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <vector>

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

namespace {

// What icuIdentifier makes of any identifier: the whole parse.
std::optional<std::string> parsedIdentifier(std::string_view identifier) {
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

// An identifier without keywords, in the hyphen form from which parsing
// starts, and its ICU locale, whose name is the identifier's ICU identifier.
struct KnownLocale {
  std::string tag;
  icu::Locale locale;
};

// The likely-subtag expansion of an ICU name ("fr" -> "fr_Latn_FR"); empty
// when ICU cannot give one.
std::string expanded(const char* name) {
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uloc_addLikelySubtags(name, buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return {};
  return std::string(buffer, static_cast<size_t>(length));
}

// The language and script of an ICU name ("fr_Latn_FR" -> "fr_Latn"); empty
// when it has no script.
std::string languageAndScript(const std::string& name) {
  char language[ULOC_LANG_CAPACITY];
  char script[ULOC_SCRIPT_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(name.c_str(), language, ULOC_LANG_CAPACITY, &status);
  uloc_getScript(name.c_str(), script, ULOC_SCRIPT_CAPACITY, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || *script == '\0') return {};
  return std::string(language) + '_' + script;
}

// ICU's available locales, their likely-subtag expansions and the language
// and script of those, and "zxx" (the first candidate of the library's
// matches), parsed once per process. They are the identifiers that callers
// pass and that the library's own transforms make most, and parsing is dear:
// ICU reads an identifier three times for icuLocale, each time searching its
// three-letter language codes one by one. Built at the first use and never
// changed; sorted by tag.
const std::vector<KnownLocale>& knownLocales() {
  static const std::vector<KnownLocale> known = [] {
    std::vector<std::string> tags{"zxx"};
    for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
      const char* name = uloc_getAvailable(i);
      const std::string expansion = expanded(name);
      for (const std::string& form : {std::string(name), expansion, languageAndScript(expansion)}) {
        if (!form.empty()) tags.push_back(replaceAll(form, '_', '-'));
      }
    }
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    std::vector<KnownLocale> result;
    result.reserve(tags.size());
    for (std::string& tag : tags) {
      const std::optional<std::string> name = parsedIdentifier(tag);
      if (!name) continue;
      icu::Locale locale(name->c_str());
      // Only where the locale gives the very name back, so that answering
      // from the table changes no answer.
      if (locale.isBogus() || *name != locale.getName()) continue;
      result.push_back({std::move(tag), std::move(locale)});
    }
    return result;
  }();
  return known;
}

}  // namespace

// Parsing reads "_" as "-", so both separator forms of an identifier without
// keywords find the same entry.
const icu::Locale* knownLocale(std::string_view identifier) {
  if (identifier.empty() || identifier.size() >= static_cast<size_t>(kIdentifierCapacity) ||
      identifier.find('@') != std::string_view::npos) {
    return nullptr;
  }
  char buffer[kIdentifierCapacity];
  std::replace_copy(identifier.begin(), identifier.end(), buffer, '_', '-');
  const std::string_view tag(buffer, identifier.size());
  const std::vector<KnownLocale>& known = knownLocales();
  const auto found =
      std::lower_bound(known.begin(), known.end(), tag,
                       [](const KnownLocale& entry, std::string_view key) { return entry.tag < key; });
  if (found == known.end() || found->tag != tag) return nullptr;
  return &found->locale;
}

std::optional<std::string> icuIdentifier(std::string_view identifier) {
  if (const icu::Locale* known = knownLocale(identifier)) return std::string(known->getName());
  return parsedIdentifier(identifier);
}

std::optional<icu::Locale> icuLocale(std::string_view identifier) {
  if (const icu::Locale* known = knownLocale(identifier)) return *known;
  const std::optional<std::string> name = parsedIdentifier(identifier);
  if (!name) return std::nullopt;
  icu::Locale locale(name->c_str());
  if (locale.isBogus()) return std::nullopt;
  return locale;
}

}  // namespace tongwell::platform::internal
