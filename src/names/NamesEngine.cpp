// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "names/NamesEngine.h"

#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <array>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/LanguageNameOverrides.h"
#include "data/LanguageNameOverrides_Marigold.h"
#include "identifiers/Normalization.h"
#include "names/LanguageDisplayNames.h"
#include "platform/Ascii.h"
#include "platform/FindOrBuildCache.h"
#include "platform/IcuHandles.h"
#include "platform/IcuText.h"
#include "platform/LanguageTag.h"
#include "platform/Services.h"
#include "tongwell/Locale.h"

namespace tongwell::internal {

namespace {

using OverrideRow = std::optional<data::TableRange<data::LanguageNameOverride>>;

bool hasEntries(const OverrideRow& row) { return row && !row->empty(); }

// The language subtag of an identifier, absent when none is written.
std::optional<std::string> writtenLanguageCode(const std::string& identifier) {
  std::optional<std::string> code = Locale::localeWithIdentifier(identifier).languageCode();
  if (!code || code->empty()) return std::nullopt;
  return code;
}

// The row's name for a reader of `displayLanguage`, chosen by the platform's
// matcher among the row's display languages. "zxx" goes first so that a
// reader whom no entry serves matches it rather than some other language's
// entry; a match in another language (the matcher's fallback, or "yue-Hant"
// for a "zh-Hant" reader) is refused all the same.
std::optional<std::string> overrideName(const OverrideRow& row, const std::string& displayLanguage) {
  // Without entries the matcher could only answer "zxx".
  if (!row || row->empty()) return std::nullopt;
  std::vector<std::string> candidates{"zxx"};
  for (const data::LanguageNameOverride& entry : *row) candidates.emplace_back(entry.displayLanguage());
  const std::vector<std::string> matches =
      platform::services().preferredLocalizations(candidates, {displayLanguage});
  if (matches.empty()) return std::nullopt;
  const std::string& best = matches.front();
  if (best.empty() || best == "zxx") return std::nullopt;
  const std::optional<std::string> bestCode = writtenLanguageCode(best);
  if (!bestCode || bestCode != writtenLanguageCode(displayLanguage)) return std::nullopt;
  const std::optional<std::string_view> name = data::findLanguageNameOverride(*row, best);
  if (!name) return std::nullopt;
  return std::string(*name);
}

// The locale whose data ICU loads for `identifier` from its main tree: the
// identifier itself, a parent, or its default locale's where it has none.
std::string actualLocale(const std::string& identifier) {
  UErrorCode status = U_ZERO_ERROR;
  const platform::BundlePtr bundle(ures_open(nullptr, identifier.c_str(), &status));
  if (U_FAILURE(status)) return {};
  const char* actual = ures_getLocaleByType(bundle.get(), ULOC_ACTUAL_LOCALE, &status);
  return U_SUCCESS(status) && actual != nullptr ? std::string(actual) : std::string();
}

std::string languageOf(std::string_view icuIdentifier) {
  return std::string(icuIdentifier.substr(0, icuIdentifier.find('_')));
}

// The identifier of the data ICU names things from: language, script and
// region, and the variant only where ICU has data with it ("ca_ES_VALENCIA").
// ICU keeps what it loads for each distinct identifier for the life of the
// process, so keywords, private use and unknown variants never reach it.
// Whether `text` is a language ("en"), a script ("Hant") or a region ("BR",
// "419") subtag as the normalized form writes them.
bool isLanguageSubtag(std::string_view text) {
  return (text.size() == 2 || text.size() == 3) && platform::ascii::all(text, platform::ascii::isLower);
}
bool isScriptSubtag(std::string_view text) {
  return text.size() == 4 && platform::ascii::isUpper(static_cast<unsigned char>(text[0])) &&
         platform::ascii::all(text.substr(1), platform::ascii::isLower);
}
bool isRegionSubtag(std::string_view text) {
  return (text.size() == 2 && platform::ascii::all(text, platform::ascii::isUpper)) ||
         (text.size() == 3 && platform::ascii::all(text, platform::ascii::isDigit));
}

// Most display languages are a language with at most a script and a region
// in their usual case ("en", "zh-Hant", "pt-BR"): ICU's identifier of their
// data is the same text with "_", so no tag need be parsed. Absent for
// anything else.
std::optional<std::string> plainIcuIdentifier(std::string_view displayLanguage) {
  std::vector<std::string_view> subtags;
  for (size_t start = 0; start <= displayLanguage.size();) {
    const size_t end = std::min(displayLanguage.find('-', start), displayLanguage.size());
    subtags.push_back(displayLanguage.substr(start, end - start));
    start = end + 1;
  }
  if (subtags.size() > 3 || !isLanguageSubtag(subtags[0])) return std::nullopt;
  size_t next = 1;
  if (next < subtags.size() && isScriptSubtag(subtags[next])) ++next;
  if (next < subtags.size() && isRegionSubtag(subtags[next])) ++next;
  if (next != subtags.size()) return std::nullopt;
  std::string identifier(displayLanguage);
  std::replace(identifier.begin(), identifier.end(), '-', '_');
  return identifier;
}

std::string icuDataIdentifier(const std::string& displayLanguage) {
  if (std::optional<std::string> plain = plainIcuIdentifier(displayLanguage)) return std::move(*plain);
  const std::optional<platform::LanguageTag> tag = platform::LanguageTag::parse(displayLanguage);
  // What ICU's char* API may take but no tag reads ("de__PHONEBOOK") goes to
  // ICU as written.
  if (!tag) return displayLanguage;
  const icu::Locale& locale = tag->locale();
  std::string identifier(tag->language());
  if (*locale.getScript() != '\0') (identifier += '_') += locale.getScript();
  if (*locale.getCountry() != '\0') (identifier += '_') += locale.getCountry();
  if (*locale.getVariant() != '\0') {
    std::string withVariant = identifier + (*locale.getCountry() != '\0' ? "_" : "__") + locale.getVariant();
    if (actualLocale(withVariant) == withVariant) return withVariant;
  }
  return identifier;
}

// The languages of ICU's available locales ("de", "yue"), read once: those
// whose names ICU has in the language itself rather than in its default
// locale's.
const std::unordered_set<std::string>& languagesWithIcuData() {
  static const std::unordered_set<std::string> languages = [] {
    std::unordered_set<std::string> result;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) result.emplace(available[i].getLanguage());
    return result;
  }();
  return languages;
}

// Whether ICU's data for an identifier is its language's own.
bool icuHasOwnNames(const std::string& icuIdentifier) {
  return languagesWithIcuData().count(languageOf(icuIdentifier)) != 0;
}

}  // namespace

// An open ICU display-names object, closed with the engine.
struct NamesEngine::Handle {
  explicit Handle(ULocaleDisplayNames* opened) : names(opened) {}
  ~Handle() { uldn_close(names); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ULocaleDisplayNames* const names;
};

std::unique_ptr<NamesEngine::Handle> NamesEngine::open(const std::string& identifier,
                                                       std::span<UDisplayContext> contexts) {
  UErrorCode status = U_ZERO_ERROR;
  ULocaleDisplayNames* names = uldn_openForContext(identifier.c_str(), contexts.data(),
                                                   static_cast<int32_t>(contexts.size()), &status);
  auto handle = std::make_unique<Handle>(names);
  // Nothing is named through an object that failed to open.
  if (U_FAILURE(status) || names == nullptr) return nullptr;
  return handle;
}

namespace {

using Fill = int32_t (*)(const ULocaleDisplayNames*, const char*, UChar*, int32_t, UErrorCode*);

// One name filled by ICU into a buffer of `capacity` units. With `exact`, a
// name that fills the buffer (ICU then warns that it is unterminated) is
// whole and accepted; without, it is refused with the longer ones.
OptionalString filled(Fill fill, const ULocaleDisplayNames* names, const std::string& code, bool exact) {
  constexpr int32_t kCapacity = std::max(kLanguageNameCapacity, kRegionNameLimit);
  if (names == nullptr) return std::nullopt;
  std::array<UChar, kCapacity> buffer;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t capacity = exact ? kLanguageNameCapacity : kRegionNameLimit;
  const int32_t written = fill(names, code.c_str(), buffer.data(), capacity, &status);
  if (U_FAILURE(status) || written <= 0) return std::nullopt;
  if (exact ? written > capacity : written >= capacity) return std::nullopt;
  return utf8FromUtf16(buffer.data(), written);
}

int32_t localeName(const ULocaleDisplayNames* names, const char* locale, UChar* result, int32_t capacity,
                   UErrorCode* status) {
  return uldn_localeDisplayName(names, locale, result, capacity, status);
}
int32_t languageSubtagName(const ULocaleDisplayNames* names, const char* language, UChar* result,
                           int32_t capacity, UErrorCode* status) {
  return uldn_languageDisplayName(names, language, result, capacity, status);
}
int32_t scriptCodeName(const ULocaleDisplayNames* names, const char* script, UChar* result, int32_t capacity,
                       UErrorCode* status) {
  return uldn_scriptDisplayName(names, script, result, capacity, status);
}
int32_t subdivisionCodeName(const ULocaleDisplayNames* names, const char* subdivision, UChar* result,
                            int32_t capacity, UErrorCode* status) {
  return uldn_keyValueDisplayName(names, "sd", subdivision, result, capacity, status);
}

// The style and the two contexts in five bytes (ICU's contexts fit in two).
std::string contextText(NamesStyle style, UDisplayContext capitalization, UDisplayContext length) {
  const auto twoBytes = [](std::string& text, UDisplayContext context) {
    const auto value = static_cast<uint32_t>(context);
    text += static_cast<char>(value & 0xff);
    text += static_cast<char>((value >> 8) & 0xff);
  };
  std::string text(1, static_cast<char>(style));
  twoBytes(text, capitalization);
  twoBytes(text, length);
  return text;
}

bool pickerFallsBackToDefault(const NamesKey& key) {
  return key.style == NamesStyle::Picker &&
         (!key.displayLanguage || !platform::isIcuIdentifier(*key.displayLanguage));
}

}  // namespace

NamesEngine::NamesEngine(NamesKey key) : key_(std::move(key)) {
  if (!key_.displayLanguage || pickerFallsBackToDefault(key_)) {
    // Asked for on purpose, by its name at the time the engine is made.
    icuIdentifier_ = uloc_getDefault();
  } else if (platform::isIcuIdentifier(*key_.displayLanguage)) {
    icuIdentifier_ = icuDataIdentifier(*key_.displayLanguage);
  }
  locale_ = icuIdentifier_.empty() ? icu::Locale::getDefault() : icu::Locale(icuIdentifier_.c_str());
  hasOwnNames_ = key_.style == NamesStyle::Picker && !pickerFallsBackToDefault(key_) &&
                 !icuIdentifier_.empty() && icuHasOwnNames(icuIdentifier_);
  // ICU's answers depend on the style, the contexts and ICU's identifier only.
  memoPrefix_ = contextText(key_.style, key_.capitalization, key_.length);
  memoPrefix_ += icuIdentifier_;
  memoPrefix_ += '\0';
}

NamesEngine::~NamesEngine() = default;

const ULocaleDisplayNames* NamesEngine::names() const {
  std::call_once(namesOpened_, [this] {
    if (icuIdentifier_.empty()) return;
    if (key_.style == NamesStyle::Picker) {
      std::array contexts{UDISPCTX_DIALECT_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                          UDISPCTX_LENGTH_FULL, UDISPCTX_NO_SUBSTITUTE};
      names_ = open(icuIdentifier_, contexts);
    } else {
      std::array contexts{UDISPCTX_STANDARD_NAMES, key_.capitalization, key_.length};
      names_ = open(icuIdentifier_, contexts);
    }
  });
  return names_ ? names_->names : nullptr;
}

const ULocaleDisplayNames* NamesEngine::substitutingNames() const {
  std::call_once(substitutingOpened_, [this] {
    std::array contexts{UDISPCTX_DIALECT_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                        UDISPCTX_LENGTH_FULL, UDISPCTX_SUBSTITUTE};
    substituting_ = open(icuIdentifier_, contexts);
  });
  return substituting_ ? substituting_->names : nullptr;
}

OptionalString NamesEngine::tableName(const std::string& language) const {
  if (!key_.displayLanguage) return std::nullopt;
  if (key_.marigold) {
    if (auto name = overrideName(data::findMarigoldLanguageNameOverrides(language), *key_.displayLanguage))
      return name;
  }
  return overrideName(data::findLanguageNameOverrides(language), *key_.displayLanguage);
}

template <typename Answer>
std::shared_ptr<const RememberedName> NamesEngine::remembered(char kind, std::string_view code,
                                                              Answer&& answer) const {
  // What ICU cannot take is answered at once and not kept.
  if (icuIdentifier_.empty()) return nullptr;
  // The query is written on the stack: a name found costs no allocation
  // but its copy.
  std::array<char, 192> buffer;
  std::string heap;
  std::string_view query;
  if (memoPrefix_.size() + 1 + code.size() <= buffer.size()) {
    char* end = std::copy(memoPrefix_.begin(), memoPrefix_.end(), buffer.data());
    *end++ = kind;
    end = std::copy(code.begin(), code.end(), end);
    query = std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()));
  } else {
    ((heap = memoPrefix_) += kind) += code;
    query = heap;
  }
  return nameMemo().findOrBuild(query, [&]() -> std::shared_ptr<const RememberedName> {
    std::optional<RememberedName> kept = answer();
    if (!kept) return nullptr;
    kept->queryBytes = query.size();
    return std::make_shared<const RememberedName>(std::move(*kept));
  });
}

std::shared_ptr<const RememberedName> NamesEngine::icuLanguageName(const std::string& language) const {
  // What ICU may not be asked is never kept, so a kept answer needs no check.
  return remembered('L', language, [&]() -> std::optional<RememberedName> {
    if (!platform::isIcuIdentifier(language)) return std::nullopt;
    RememberedName kept;
    kept.name = computedIcuLanguageName(language);
    kept.generalRow = hasEntries(data::findLanguageNameOverrides(language));
    kept.marigoldRow = hasEntries(data::findMarigoldLanguageNameOverrides(language));
    return kept;
  });
}

OptionalString NamesEngine::computedIcuLanguageName(const std::string& language) const {
  if (key_.style == NamesStyle::Standard) return icuDisplayNameForLanguage(language, names());
  if (OptionalString name = filled(localeName, names(), language, /*exact=*/true)) return name;
  // Only the language must have a name; the other subtags may stay codes.
  const std::optional<std::string> code = writtenLanguageCode(language);
  if (!code || !filled(languageSubtagName, names(), *code, /*exact=*/true)) return std::nullopt;
  return filled(localeName, substitutingNames(), language, /*exact=*/true);
}

OptionalString NamesEngine::tableOrIcuName(const std::string& language) const {
  const std::shared_ptr<const RememberedName> icu = icuLanguageName(language);
  // The kept answer knows whether a table has a row; the row's name is
  // chosen afresh, by the platform's matcher.
  const bool readsARow = !icu || icu->generalRow || (key_.marigold && icu->marigoldRow);
  if (readsARow) {
    if (OptionalString name = tableName(language)) return name;
  }
  if (!icu) return std::nullopt;
  return icu->name;
}

OptionalString NamesEngine::languageName(std::string_view normalizedLanguage) const {
  if (normalizedLanguage.empty()) return std::nullopt;
  OptionalString name = tableOrIcuName(std::string(normalizedLanguage));
  if (!name || name->empty()) return std::nullopt;
  return name;
}

OptionalString NamesEngine::ownLanguageName(std::string_view normalizedLanguage) const {
  if (normalizedLanguage.empty()) return std::nullopt;
  const std::string language(normalizedLanguage);
  if (!hasOwnNames_) return tableName(language);
  return tableOrIcuName(language);
}

OptionalString NamesEngine::regionName(std::string_view region, RegionNameSource source) const {
  const std::string code(region);
  if (!platform::isIcuCode(code)) return std::nullopt;
  const auto answer = [&]() -> OptionalString {
    // A name that fills the buffer (ICU then warns that it is not
    // terminated) or overflows it is refused.
    UChar buffer[kRegionNameLimit];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = source(names(), code.c_str(), buffer, kRegionNameLimit, &status);
    if (U_FAILURE(status) || written >= kRegionNameLimit) return std::nullopt;
    return utf8FromUtf16(buffer, std::max(written, 0));
  };
  // A test's stand-in for ICU makes names of its own: they are not kept.
  if (source != uldn_regionDisplayName) return icuIdentifier_.empty() ? std::nullopt : answer();
  const std::shared_ptr<const RememberedName> kept =
      remembered('R', code, [&] { return std::optional<RememberedName>(RememberedName{answer()}); });
  if (!kept) return std::nullopt;
  return kept->name;
}

OptionalString NamesEngine::scriptName(std::string_view script) const {
  const std::string code(script);
  if (!platform::isIcuCode(code)) return std::nullopt;
  return filled(scriptCodeName, names(), code, /*exact=*/false);
}

OptionalString NamesEngine::subdivisionName(std::string_view subdivision) const {
  const std::string code(subdivision);
  if (!platform::isIcuKeywordValue(code)) return std::nullopt;
  OptionalString name = filled(subdivisionCodeName, names(), code, /*exact=*/false);
  // ICU echoes a value it has no name for.
  if (name && *name == code) return std::nullopt;
  return name;
}

bool mayHaveOwnName(std::string_view normalizedLanguage) {
  const std::string language(normalizedLanguage);
  if (hasEntries(data::findLanguageNameOverrides(language)) ||
      hasEntries(data::findMarigoldLanguageNameOverrides(language)))
    return true;
  return platform::isIcuIdentifier(language) && icuHasOwnNames(icuDataIdentifier(language));
}

namespace {

// The key as one string: style and contexts, table edition, then the
// display language ("\x01" and ICU's default locale for none, as no
// identifier begins so). Short enough for a string's own buffer with most
// display languages.
std::string keyText(const NamesKey& key) {
  std::string text = contextText(key.style, key.capitalization, key.length);
  text += key.marigold ? 'm' : '-';
  if (key.displayLanguage) return text += *key.displayLanguage;
  return (text += '\x01') += uloc_getDefault();
}

using EngineCache =
    platform::FindOrBuildCache<std::string, NamesEngine, platform::StringHash, platform::StringEqual>;

}  // namespace

NamesEngineHandle namesEngine(const NamesKey& key) {
  // Never destroyed: a thread may still ask for names while the process exits.
  static EngineCache* const engines = new EngineCache(kKeptNamesEngines);
  return engines->findOrBuild(keyText(key), [&] { return std::make_shared<const NamesEngine>(key); });
}

namespace {

// An engine a thread asked for lately, by the display language as written.
// It holds no engine alive: one the cache dropped is looked up again.
struct RecentEngine {
  std::string displayLanguage;  // empty: unused
  UDisplayContext capitalization = UDISPCTX_CAPITALIZATION_NONE;
  UDisplayContext length = UDISPCTX_LENGTH_FULL;
  bool marigold = false;
  std::weak_ptr<const NamesEngine> engine;

  bool serves(std::string_view text, UDisplayContext wantedCapitalization, UDisplayContext wantedLength,
              bool wantedMarigold) const {
    return capitalization == wantedCapitalization && length == wantedLength && marigold == wantedMarigold &&
           displayLanguage == text;
  }
};

// A thread's last few Standard engines, the oldest replaced first.
class RecentEngines {
 public:
  NamesEngineHandle find(std::string_view displayLanguage, UDisplayContext capitalization,
                         UDisplayContext length, bool marigold) const {
    for (const RecentEngine& recent : entries_) {
      if (recent.serves(displayLanguage, capitalization, length, marigold)) return recent.engine.lock();
    }
    return nullptr;
  }

  void remember(std::string_view displayLanguage, UDisplayContext capitalization, UDisplayContext length,
                bool marigold, const NamesEngineHandle& engine) {
    RecentEngine* slot = nullptr;
    for (RecentEngine& recent : entries_) {
      if (recent.serves(displayLanguage, capitalization, length, marigold)) slot = &recent;
    }
    if (slot == nullptr) {
      slot = &entries_[next_];
      next_ = (next_ + 1) % entries_.size();
    }
    *slot = RecentEngine{std::string(displayLanguage), capitalization, length, marigold, engine};
  }

 private:
  std::array<RecentEngine, 4> entries_;
  size_t next_ = 0;
};

}  // namespace

NamesEngineHandle standardNamesEngine(StringArg displayLanguage, UDisplayContext capitalization,
                                      UDisplayContext length, bool marigold) {
  thread_local RecentEngines recent;
  // An empty or absent display language reads the host's localizations,
  // which may change: it is resolved on every call.
  const bool written = displayLanguage && !displayLanguage->empty();
  if (written) {
    if (NamesEngineHandle engine = recent.find(*displayLanguage, capitalization, length, marigold))
      return engine;
  }
  NamesEngineHandle engine = namesEngine(
      {resolvedDisplayLanguage(displayLanguage), capitalization, length, NamesStyle::Standard, marigold});
  // A supported identifier is its own normalized form; any other text is
  // normalized by the platform, whose answer is never kept here.
  if (written && supportedLanguageExemplar(*displayLanguage))
    recent.remember(*displayLanguage, capitalization, length, marigold, engine);
  return engine;
}

size_t RememberedNameWeight::operator()(const RememberedName& remembered) const noexcept {
  // A list node, a hash node and the shared value, each with its strings.
  constexpr size_t kStructures = 256;
  return 2 * remembered.queryBytes + (remembered.name ? remembered.name->size() : 0) + kStructures;
}

NameMemo& nameMemo() {
  // Never destroyed: a thread may still ask for names while the process exits.
  static NameMemo* const memo = new NameMemo(kNameMemoBytes);
  return *memo;
}

OptionalString resolvedDisplayLanguage(StringArg displayLanguage) {
  if (displayLanguage && !displayLanguage->empty())
    return normalizedLanguageIdentifierFromString(displayLanguage);
  const std::vector<std::string> localizations = platform::services().mainBundlePreferredLocalizations();
  if (localizations.empty()) return std::nullopt;
  return normalizedLanguageIdentifierFromString(localizations.front());
}

std::string utf8FromUtf16(const UChar* units, int32_t length) {
  std::string text;
  icu::UnicodeString(units, length).toUTF8String(text);
  return text;
}

}  // namespace tongwell::internal
