// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/IcuIdentifier.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ascii.h"
#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell::platform {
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

}  // namespace

bool writesUndeterminedLanguage(std::string_view identifier) {
  const std::string_view first = identifier.substr(0, identifier.find_first_of("-_@"));
  return ascii::equalsIgnoringCase(first, "und");
}

std::string withWrittenLanguage(std::string name, std::string_view identifier) {
  const bool languageEmpty = name.empty() || name.front() == '_' || name.front() == '@';
  if (languageEmpty && writesUndeterminedLanguage(identifier)) name.insert(0, "und");
  return name;
}

std::string replaceAll(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

namespace {

// The keywords without those whose value is empty, which ICU reads as unset.
std::string withoutEmptyKeywords(std::string_view keywords) {
  std::string kept;
  size_t start = 0;
  while (start <= keywords.size()) {
    size_t end = keywords.find(';', start);
    if (end == std::string_view::npos) end = keywords.size();
    const std::string_view pair = keywords.substr(start, end - start);
    if (pair.back() != '=') {
      if (!kept.empty()) kept += ';';
      kept += pair;
    }
    start = end + 1;
  }
  return kept;
}

// The BCP 47 form of the part before the keywords: ICU's empty language
// ("_US") is written "und", its empty region slot before a variant
// ("ca_Latn__VALENCIA") is left out, and "_" is read as "-".
std::string languageTagOf(std::string_view tagPart) {
  std::string tag(tagPart);
  if (const size_t slot = tag.find("__"); slot != std::string::npos && slot > 0) tag.erase(slot, 1);
  if (!tag.empty() && tag.front() == '_') tag.insert(0, "und");
  return replaceAll(std::move(tag), '_', '-');
}

// What icuIdentifier makes of any identifier: the whole parse.
std::optional<std::string> parsedIdentifier(std::string_view identifier) {
  if (!isIcuIdentifier(identifier)) return std::nullopt;
  const size_t at = identifier.find('@');
  const std::string keywords =
      at == std::string_view::npos ? std::string() : withoutEmptyKeywords(identifier.substr(at + 1));

  // Only text that parses as a whole tag reaches the rest of ICU, which
  // misbehaves on some malformed identifiers that uloc_getName lets through.
  std::optional<std::string> name = fromLanguageTag(languageTagOf(identifier.substr(0, at)));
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
  explicit KnownLocale(std::string text) : tag(std::move(text)) {}

  // The locale, parsed at the first ask; null where it would not give the
  // tag's ICU identifier back.
  const icu::Locale* locale() const {
    std::call_once(parsed, [this] {
      const std::optional<std::string> name = parsedIdentifier(tag);
      if (!name) return;
      icu::Locale candidate(name->c_str());
      // Only where the locale gives the very name back, so that answering
      // from the table changes no answer.
      if (!candidate.isBogus() && *name == candidate.getName())
        value = std::make_unique<const icu::Locale>(std::move(candidate));
    });
    return value.get();
  }

  std::string tag;

 private:
  mutable std::once_flag parsed;
  // On the heap once parsed, so that the entries not asked for stay small.
  mutable std::unique_ptr<const icu::Locale> value;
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
// matches). They are the identifiers that callers pass and that the
// library's own transforms make most, and parsing is dear: ICU reads an
// identifier three times for icuLocale, each time searching its three-letter
// language codes one by one. The names are listed at the first use, the
// other forms by language as lookups need them, and each locale is parsed
// at its first lookup, so that the first call of an operation pays for the
// identifiers it reads, not for all of them.
class KnownLocales {
 public:
  KnownLocales() {
    std::vector<std::string> names{"zxx"};
    for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
      const std::string_view name = uloc_getAvailable(i);
      groups_[std::string(name.substr(0, name.find('_')))].names.emplace_back(name);
      names.push_back(replaceAll(std::string(name), '_', '-'));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (std::string& name : names) names_.emplace_back(std::move(name));
  }

  // The entry for a hyphen-form tag, or null. ICU's available names, the
  // identifiers met most, need no likely-subtag expansion to be found.
  const KnownLocale* find(std::string_view tag) const {
    if (const KnownLocale* name = entryOf(names_, tag)) return name;
    const auto group = groups_.find(tag.substr(0, tag.find('-')));
    if (group == groups_.end()) return nullptr;
    return entryOf(group->second.forms(), tag);
  }

 private:
  static const KnownLocale* entryOf(const std::deque<KnownLocale>& entries, std::string_view tag) {
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), tag,
                         [](const KnownLocale& entry, std::string_view key) { return entry.tag < key; });
    if (found == entries.end() || found->tag != tag) return nullptr;
    return &*found;
  }

  // The available locales of one language and, once asked for, the other
  // forms they give: their expansions and the language and script of those.
  struct Group {
    std::vector<std::string> names;
    mutable std::once_flag listed;
    mutable std::deque<KnownLocale> expansions;

    const std::deque<KnownLocale>& forms() const {
      std::call_once(listed, [this] {
        std::vector<std::string> tags;
        for (const std::string& name : names) {
          const std::string expansion = expanded(name.c_str());
          for (const std::string& form : {expansion, languageAndScript(expansion)}) {
            if (!form.empty()) tags.push_back(replaceAll(form, '_', '-'));
          }
        }
        std::sort(tags.begin(), tags.end());
        tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
        for (std::string& tag : tags) expansions.emplace_back(std::move(tag));
      });
      return expansions;
    }
  };

  std::deque<KnownLocale> names_;
  std::map<std::string, Group, std::less<>> groups_;
};

const KnownLocales& knownLocales() {
  // Never destroyed: threads may still read locales while the process exits.
  static const KnownLocales* const known = new KnownLocales;
  return *known;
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
  const KnownLocale* known = knownLocales().find(tag);
  return known != nullptr ? known->locale() : nullptr;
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

}  // namespace tongwell::platform
