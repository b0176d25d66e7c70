// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/IcuIdentifier.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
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

// The extension that writes ICU's POSIX variant ("en_US_POSIX") in BCP 47.
constexpr std::string_view kPosixExtension = "-u-va-posix";

bool isRegionSubtag(std::string_view subtag) {
  return (subtag.size() == 2 && ascii::all(subtag, ascii::isAlpha)) ||
         (subtag.size() == 3 && ascii::all(subtag, ascii::isDigit));
}

// Whether a tag is only a language of two or three letters other than "und",
// then at most a script and a region: ICU reads such a tag followed by
// kPosixExtension as the tag's own name followed by "_POSIX".
bool isPlainTag(std::string_view tag) {
  if (tag.empty() || tag.back() == '-') return false;
  const auto next = [&tag]() {
    const size_t end = std::min(tag.find('-'), tag.size());
    const std::string_view subtag = tag.substr(0, end);
    tag.remove_prefix(std::min(end + 1, tag.size()));
    return subtag;
  };
  const std::string_view language = next();
  if (language.size() < 2 || language.size() > 3 || !ascii::all(language, ascii::isAlpha) ||
      ascii::equalsIgnoringCase(language, "und")) {
    return false;
  }
  if (tag.empty()) return true;
  std::string_view subtag = next();
  if (subtag.size() == 4 && ascii::all(subtag, ascii::isAlpha)) {
    if (tag.empty()) return true;
    subtag = next();
  }
  return isRegionSubtag(subtag) && tag.empty();
}

std::optional<std::string> fromLanguageTag(const std::string& tag);

// The ICU form of a plain tag with the POSIX extension. ICU reads any
// extension through its table of every extension key and type, built at the
// first one it meets and kept for the process (some 350 KiB); this reading
// needs none. Absent for any other tag.
std::optional<std::optional<std::string>> fromPosixTag(const std::string& tag) {
  if (tag.size() <= kPosixExtension.size()) return std::nullopt;
  const std::string_view base = std::string_view(tag).substr(0, tag.size() - kPosixExtension.size());
  if (!ascii::equalsIgnoringCase(std::string_view(tag).substr(base.size()), kPosixExtension) ||
      !isPlainTag(base)) {
    return std::nullopt;
  }
  std::optional<std::string> name = fromLanguageTag(std::string(base));
  if (name) *name += "_POSIX";
  return name;
}

// The ICU form of a BCP 47 tag; absent unless the whole tag parses, since
// uloc_forLanguageTag stops quietly at the first ill-formed subtag.
std::optional<std::string> fromLanguageTag(const std::string& tag) {
  if (std::optional<std::optional<std::string>> posix = fromPosixTag(tag)) return *posix;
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
  // tag's ICU identifier back. A tag without keywords needs only the tag's
  // parse: the locale's reading of that name is the normalization that
  // parsedIdentifier ends with, so a locale that gives the name back gives
  // parsedIdentifier's answer.
  const icu::Locale* locale() const {
    std::call_once(parsed, [this] {
      if (!isIcuIdentifier(tag)) return;
      const std::optional<std::string> name = fromLanguageTag(languageTagOf(tag));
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

// Orders identifiers subtag by subtag: "_" sorts before every other
// character, so that the names of one language ("en", "en_001", "en_ZW")
// stand together, ahead of a longer language ("enx").
int compareBySubtags(const char* name, std::string_view key) {
  size_t i = 0;
  while (i < key.size() && name[i] != '\0' && name[i] == key[i]) ++i;
  if (i == key.size()) return name[i] == '\0' ? 0 : 1;
  if (name[i] == '\0') return -1;
  const auto rank = [](char c) { return c == '_' ? 0 : static_cast<unsigned char>(c) + 1; };
  return rank(name[i]) < rank(key[i]) ? -1 : 1;
}

// Whether an ICU name's first subtag is `language`.
bool isOfLanguage(const char* name, std::string_view language) {
  return std::strncmp(name, language.data(), language.size()) == 0 &&
         (name[language.size()] == '\0' || name[language.size()] == '_');
}

// ICU's available locales, their likely-subtag expansions and the language
// and script of those, and "zxx" (the first candidate of the library's
// matches). They are the identifiers that callers pass and that the
// library's own transforms make most, and parsing is dear: ICU reads an
// identifier three times for icuLocale, each time searching its three-letter
// language codes one by one. Only ICU's own list of names is read at the
// first use, in place; an entry is made for a name at its first lookup, and
// the other forms of a language's names at the first lookup of one, so that
// the first call of an operation pays for the identifiers it reads, not for
// all of them.
class KnownLocales {
 public:
  KnownLocales() {
    const int32_t count = std::max(uloc_countAvailable(), 0);
    names_.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) names_.push_back(uloc_getAvailable(i));
    // ICU lists its names in this order already, each once.
    const auto less = [](const char* a, const char* b) { return compareBySubtags(a, b) < 0; };
    const auto notBefore = [&](const char* a, const char* b) { return !less(a, b); };
    if (std::adjacent_find(names_.begin(), names_.end(), notBefore) != names_.end()) {
      std::sort(names_.begin(), names_.end(), less);
      names_.erase(std::unique(names_.begin(), names_.end(),
                               [](const char* a, const char* b) { return std::strcmp(a, b) == 0; }),
                   names_.end());
    }
    slots_ = std::make_unique<std::atomic<const Named*>[]>(names_.size());
  }

  // The entry for a hyphen-form tag, or null. ICU's available names, the
  // identifiers met most, need no likely-subtag expansion to be found.
  const KnownLocale* find(std::string_view tag) const {
    if (tag == zxx_.tag) return &zxx_;
    char buffer[kIdentifierCapacity];
    const size_t length = std::min(tag.size(), sizeof buffer);
    std::replace_copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(length), buffer, '-', '_');
    const std::string_view name(buffer, length);
    const auto first = std::lower_bound(
        names_.begin(), names_.end(), name,
        [](const char* entry, std::string_view key) { return compareBySubtags(entry, key) < 0; });
    const size_t index = static_cast<size_t>(first - names_.begin());
    if (first != names_.end() && compareBySubtags(*first, name) == 0) return &named(index).entry;
    return formEntry(name.substr(0, name.find('_')), tag);
  }

 private:
  // The available locales of one language, a range of the names, and, once
  // asked for, the other forms they give: their expansions and the language
  // and script of those.
  struct Group {
    std::vector<const char*>::const_iterator begin, end;
    mutable std::once_flag listed;
    mutable std::deque<KnownLocale> expansions;

    const std::deque<KnownLocale>& forms() const {
      std::call_once(listed, [this] {
        std::vector<std::string> tags;
        for (auto name = begin; name != end; ++name) {
          const std::string expansion = expanded(*name);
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

  // What is made for a name at its first lookup, or at the first lookup of
  // another form of its language when it is the language's first name: its
  // entry and, for that first name, the language's group.
  struct Named {
    explicit Named(std::string tag) : entry(std::move(tag)) {}
    const KnownLocale entry;
    mutable std::atomic<const Group*> group{nullptr};
  };

  // Publishes what `make` builds in `slot`, once: a thread that loses the race
  // drops its own and takes the winner's. What is published is never freed.
  template <typename T, typename Make>
  static const T* published(std::atomic<const T*>& slot, const Make& make) {
    const T* current = slot.load(std::memory_order_acquire);
    if (current != nullptr) return current;
    std::unique_ptr<const T> made = make();
    if (slot.compare_exchange_strong(current, made.get(), std::memory_order_acq_rel)) return made.release();
    return current;
  }

  const Named& named(size_t index) const {
    return *published(slots_[index],
                      [&] { return std::make_unique<const Named>(replaceAll(names_[index], '_', '-')); });
  }

  const KnownLocale* formEntry(std::string_view language, std::string_view tag) const {
    const auto begin = std::lower_bound(
        names_.begin(), names_.end(), language,
        [](const char* entry, std::string_view key) { return compareBySubtags(entry, key) < 0; });
    const auto end = std::partition_point(begin, names_.end(),
                                          [&](const char* entry) { return isOfLanguage(entry, language); });
    if (begin == end) return nullptr;
    const Group* group = published(named(static_cast<size_t>(begin - names_.begin())).group, [&] {
      auto made = std::make_unique<Group>();
      made->begin = begin;
      made->end = end;
      return std::unique_ptr<const Group>(std::move(made));
    });
    return entryOf(group->forms(), tag);
  }

  static const KnownLocale* entryOf(const std::deque<KnownLocale>& entries, std::string_view tag) {
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), tag,
                         [](const KnownLocale& entry, std::string_view key) { return entry.tag < key; });
    if (found == entries.end() || found->tag != tag) return nullptr;
    return &*found;
  }

  // ICU's names, which ICU keeps for the process.
  std::vector<const char*> names_;
  std::unique_ptr<std::atomic<const Named*>[]> slots_;
  const KnownLocale zxx_{"zxx"};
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
  return parsedLocale(identifier);
}

std::optional<icu::Locale> parsedLocale(std::string_view identifier) {
  const std::optional<std::string> name = parsedIdentifier(identifier);
  if (!name) return std::nullopt;
  icu::Locale locale(name->c_str());
  if (locale.isBogus()) return std::nullopt;
  return locale;
}

}  // namespace tongwell::platform
