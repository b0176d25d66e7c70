// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Locale services on ICU: canonical identifiers, components, ICU's code
// lists, CLDR population shares and parent locales.
#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/uregion.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Ascii.h"
#include "platform/FindOrBuildCache.h"
#include "platform/IcuI18n.h"
#include "platform/IcuIdentifier.h"
#include "platform/IcuText.h"
#include "platform/Services.h"
#include "platform/Shares.h"
#include "platform/SupplementalData.h"

namespace tongwell::platform {
namespace {

std::string likelyScriptFromIcu(const char* language) {
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  uloc_addLikelySubtags(language, buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
  char script[ULOC_SCRIPT_CAPACITY];
  uloc_getScript(buffer, script, ULOC_SCRIPT_CAPACITY, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
  return script;
}

// The likely script of each language asked for, kept: canonicalization asks
// for it whenever an identifier writes a script, and ICU's answer depends on
// its data alone. Languages are read as they come rather than all of ICU's
// at once, so that a first call pays only for its own; the last
// kKeptLikelyScripts of them are kept (languages are few, and codes of at
// most eight letters).
constexpr size_t kKeptLikelyScripts = 1024;

std::string likelyScript(const char* language) {
  using Kept = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;
  static auto* const kept = new Kept(kKeptLikelyScripts);
  return *kept->findOrBuild(std::string_view(language), [&] {
    return std::make_shared<const std::string>(likelyScriptFromIcu(language));
  });
}

// For each language, the scripts written in ICU's available locales of it
// ("sr" -> {"Cyrl", "Latn"}).
const std::map<std::string, std::set<std::string>, std::less<>>& availableScripts() {
  static const auto scripts = [] {
    std::map<std::string, std::set<std::string>, std::less<>> result;
    // ICU's available names are canonical ("sr_Latn_RS"): a script is the
    // four-letter second subtag.
    for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i) {
      const std::string_view name = uloc_getAvailable(i);
      const size_t first = name.find('_');
      if (first == std::string_view::npos) continue;
      const std::string_view second = name.substr(first + 1, name.find('_', first + 1) - first - 1);
      if (second.size() == 4 && ascii::isUpper(static_cast<unsigned char>(second.front())))
        result[std::string(name.substr(0, first))].emplace(second);
    }
    return result;
  }();
  return scripts;
}

// A script says nothing when it is the language's likely script, the only
// primary script CLDR knows for it, and ICU offers the language in no other.
bool isRedundantScript(const char* language, const char* script) {
  if (likelyScript(language) != script) return false;
  const std::vector<std::string>& primary = primaryScripts(language);
  if (primary.size() != 1 || primary.front() != script) return false;
  const auto& available = availableScripts();
  auto found = available.find(std::string_view(language));
  if (found == available.end()) return true;
  return std::all_of(found->second.begin(), found->second.end(),
                     [&](const std::string& other) { return other == script; });
}

// The keywords of a locale ("numbers" -> "arab").
std::map<std::string, std::string> keywordsOf(const icu::Locale& locale) {
  std::map<std::string, std::string> result;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::StringEnumeration> keywords(locale.createKeywords(status));
  if (U_FAILURE(status) || !keywords) return result;
  while (const char* key = keywords->next(nullptr, status)) {
    std::string value;
    icu::StringByteSink<std::string> sink(&value);
    locale.getKeywordValue(key, sink, status);
    if (U_SUCCESS(status)) result.emplace(key, std::move(value));
    status = U_ZERO_ERROR;
  }
  return result;
}

// `locale` without its script, keywords kept.
icu::Locale withoutScript(const icu::Locale& locale) {
  icu::Locale result(locale.getLanguage(), locale.getCountry(), locale.getVariant());
  UErrorCode status = U_ZERO_ERROR;
  for (const auto& [key, value] : keywordsOf(locale)) {
    result.setKeywordValue(key.c_str(), value.c_str(), status);
    status = U_ZERO_ERROR;
  }
  return result;
}

std::vector<std::string> nullTerminatedList(const char* const* list) {
  std::vector<std::string> result;
  for (; list != nullptr && *list != nullptr; ++list) result.emplace_back(*list);
  return result;
}

// A region or language code as ICU names them: invariant text, at most the
// capacity of an entry.
bool isShareCode(const char* code, size_t capacity) {
  if (code == nullptr) return false;
  const size_t length = strnlen(code, capacity);
  return length < capacity && isIcuIdentifier(std::string_view(code, length));
}

bool isKnownRegion(const char* region) {
  UErrorCode status = U_ZERO_ERROR;
  return icuI18n().uregion_getRegionFromCode(region, &status) != nullptr && U_SUCCESS(status);
}

// The two-call form shared by both share queries: counts the shares that reach
// the minimum and, when a buffer is given, copies them into `entries`.
template <typename Entry, size_t N>
int32_t deliverShares(const std::vector<Share>& shares, double minimumShare, Entry* entries, int32_t capacity,
                      Status* status, char (Entry::*code)[N]) {
  int32_t count = 0;
  for (const auto& [name, share] : shares) {
    if (share >= minimumShare && name.size() < N) ++count;
  }
  if (capacity == 0 && entries == nullptr) return count;
  if (capacity < count || entries == nullptr) {
    *status = U_BUFFER_OVERFLOW_ERROR;
    return count;
  }
  int32_t index = 0;
  for (const auto& [name, share] : shares) {
    if (share < minimumShare || name.size() >= N) continue;
    Entry& entry = entries[index++];
    std::memset(&entry, 0, sizeof entry);
    std::memcpy(entry.*code, name.data(), name.size());
    entry.share = share;
  }
  return count;
}

// The parent of an ICU identifier without keywords.
std::string parentOf(const std::string& id) {
  if (id == "root") return id;
  if (std::optional<std::string> parent = cldrParentLocale(id)) return *parent;
  const size_t cut = id.find_last_of('_');
  if (cut == std::string::npos) return "root";
  std::string truncated = id.substr(0, cut);
  while (!truncated.empty() && truncated.back() == '_') truncated.pop_back();
  return truncated.empty() ? "root" : truncated;
}

std::optional<std::string> canonicalFromIcu(std::string_view identifier) {
  const std::optional<std::string> id = icuIdentifier(identifier);
  if (!id) return std::nullopt;
  icu::Locale locale = icu::Locale::createCanonical(id->c_str());
  if (locale.isBogus()) return std::nullopt;
  if (*locale.getScript() != '\0' && isRedundantScript(locale.getLanguage(), locale.getScript())) {
    locale = withoutScript(locale);
  }
  UErrorCode status = U_ZERO_ERROR;
  std::string tag = locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status) || tag.empty()) return std::nullopt;
  return tag;
}

// Canonicalizing costs ICU a scan of its language table, and the answer
// depends on the identifier and ICU's data alone, so the forms of the last
// kKeptCanonicalForms identifiers asked for are kept: room for the arguments
// a program normalizes and every language of ICU's territory data, which the
// region languages canonicalize on every query. Longer identifiers are rare
// and not kept, which bounds the memory.
constexpr size_t kKeptCanonicalForms = 2048;
constexpr size_t kKeptIdentifierLength = 32;

// Matching asks for the language of each preference and of each answer on
// every call; parsing them costs more than the match itself, so the
// languages of the last identifiers asked for are kept.
constexpr size_t kKeptLanguagesOfIdentifiers = 256;

// Canonicalizing every language of a region on every query would cost more
// than the rest of the query, so each region's canonical languages with their
// shares are kept: ICU knows a few hundred regions, and only a region whose
// shares it can count is kept.
constexpr size_t kKeptRegions = 512;

using CanonicalShares = std::vector<CanonicalShare>;

// The region codes callers pass are two upper-case letters; each of those has
// a slot, filled at its first query and read without a lock, so that a query
// pays neither the cache's lock nor a reference count. What a slot holds is
// never freed (676 slots at most); other codes use the bounded cache.
std::atomic<const CanonicalShares*>* twoLetterRegionSlot(std::string_view region) {
  constexpr size_t kLetters = 26;
  static auto* const slots = new std::atomic<const CanonicalShares*>[kLetters * kLetters] {};
  if (region.size() != 2 || !ascii::isUpper(static_cast<unsigned char>(region[0])) ||
      !ascii::isUpper(static_cast<unsigned char>(region[1])))
    return nullptr;
  return &slots[static_cast<size_t>(region[0] - 'A') * kLetters + static_cast<size_t>(region[1] - 'A')];
}

// The canonical shares in `slot`, built and published at the first query; a
// thread that loses the race drops its own. Null when the platform cannot
// count the region's shares, which is not kept.
const CanonicalShares* sharesInSlot(const Services& platform, std::atomic<const CanonicalShares*>& slot,
                                    std::string_view region) {
  const CanonicalShares* kept = slot.load(std::memory_order_acquire);
  if (kept != nullptr) return kept;
  std::optional<CanonicalShares> shares = canonicalLanguageSharesOfRegion(platform, region, 0.0);
  if (!shares) return nullptr;
  auto made = std::make_unique<const CanonicalShares>(std::move(*shares));
  if (slot.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel)) return made.release();
  return kept;
}

}  // namespace

std::optional<std::string> RealServices::canonicalLanguageIdentifier(std::string_view identifier) const {
  if (identifier.size() > kKeptIdentifierLength) return canonicalFromIcu(identifier);
  using Kept = FindOrBuildCache<std::string, std::optional<std::string>, StringHash, StringEqual>;
  static auto* const kept = new Kept(kKeptCanonicalForms);
  return *kept->findOrBuild(identifier, [&] {
    return std::make_shared<const std::optional<std::string>>(canonicalFromIcu(identifier));
  });
}

Components RealServices::componentsFromIdentifier(std::string_view identifier) const {
  Components result;
  // A locale that the process keeps parsed is read in place.
  std::optional<icu::Locale> parsed;
  const icu::Locale* locale = knownLocale(identifier);
  if (locale == nullptr) {
    parsed = parsedLocale(identifier);
    if (!parsed) return result;
    locale = &*parsed;
  }
  auto written = [](const char* part) -> std::optional<std::string> {
    if (*part == '\0') return std::nullopt;
    return part;
  };
  result.language = locale->getLanguage();
  if (result.language.empty() && writesUndeterminedLanguage(identifier)) result.language = "und";
  result.script = written(locale->getScript());
  result.region = written(locale->getCountry());
  result.variant = written(locale->getVariant());
  result.keywords = keywordsOf(*locale);
  return result;
}

std::string RealServices::languageOfIdentifier(std::string_view identifier) const {
  if (identifier.size() > kKeptIdentifierLength) return componentsFromIdentifier(identifier).language;
  using Kept = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;
  static auto* const kept = new Kept(kKeptLanguagesOfIdentifiers);
  return *kept->findOrBuild(identifier, [&] {
    return std::make_shared<const std::string>(componentsFromIdentifier(identifier).language);
  });
}

std::string RealServices::identifierFromComponents(const Components& components) const {
  const bool hasScript = components.script && !components.script->empty();
  const bool hasRegion = components.region && !components.region->empty();
  const bool hasVariant = components.variant && !components.variant->empty();
  // A key or value holding a separator would smuggle in keywords of its own
  // ("arab;calendar=japanese"); such a keyword is left out.
  const auto written = [](const auto& keyword) {
    return isIcuKeywordKey(keyword.first) && isIcuKeywordValue(keyword.second);
  };

  // Measured first, so that the identifier is allocated once.
  size_t length = components.language.size();
  if (hasScript) length += 1 + components.script->size();
  if (hasRegion) length += 1 + components.region->size();
  if (hasVariant) length += 2 + components.variant->size();
  for (const auto& keyword : components.keywords) {
    if (written(keyword)) length += 2 + keyword.first.size() + keyword.second.size();
  }
  std::string result;
  result.reserve(length);
  result += components.language;
  if (hasScript) (result += '_') += *components.script;
  if (hasRegion) (result += '_') += *components.region;
  if (hasVariant) (result += hasRegion ? "_" : "__") += *components.variant;
  char separator = '@';
  for (const auto& keyword : components.keywords) {
    if (!written(keyword)) continue;
    (((result += separator) += keyword.first) += '=') += keyword.second;
    separator = ';';
  }
  return result;
}

std::vector<std::string> RealServices::isoRegionCodes() const {
  return nullTerminatedList(uloc_getISOCountries());
}

std::vector<std::string> RealServices::isoLanguageCodes() const {
  return nullTerminatedList(uloc_getISOLanguages());
}

std::vector<std::string> RealServices::availableLocaleIdentifiers() const {
  std::vector<std::string> result;
  for (int32_t i = 0, count = uloc_countAvailable(); i < count; ++i)
    result.emplace_back(uloc_getAvailable(i));
  return result;
}

int32_t RealServices::regionLanguageShares(const char* region, double minimumShare, LanguageShare* entries,
                                           int32_t capacity, Status* status) const {
  if (status == nullptr || failed(*status)) return 0;
  if (!isShareCode(region, sizeof(RegionShare::region)) || capacity < 0) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return 0;
  }
  const std::vector<Share>* shares = languageSharesOfRegion(region);
  if (shares == nullptr) {
    if (!isKnownRegion(region)) *status = U_ILLEGAL_ARGUMENT_ERROR;
    return 0;
  }
  return deliverShares(*shares, minimumShare, entries, capacity, status, &LanguageShare::language);
}

int32_t RealServices::languageRegionShares(const char* language, double minimumShare, RegionShare* entries,
                                           int32_t capacity, Status* status) const {
  if (status == nullptr || failed(*status)) return 0;
  if (!isShareCode(language, sizeof(LanguageShare::language)) || capacity < 0) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return 0;
  }
  const std::vector<Share>* shares = regionSharesOfLanguage(replaceAll(language, '-', '_'));
  static const std::vector<Share> none;
  return deliverShares(shares ? *shares : none, minimumShare, entries, capacity, status,
                       &RegionShare::region);
}

std::optional<std::vector<std::string>> RealServices::canonicalRegionLanguages(std::string_view region,
                                                                               double minimumShare) const {
  using Kept = FindOrBuildCache<std::string, std::vector<CanonicalShare>, StringHash, StringEqual>;
  static auto* const kept = new Kept(kKeptRegions);
  std::vector<std::string> languages;
  const auto reachingShare = [&](const std::vector<CanonicalShare>& all) {
    languages.reserve(all.size());
    for (const auto& [language, share] : all) {
      if (share >= minimumShare) languages.push_back(language);
    }
  };
  if (auto* slot = twoLetterRegionSlot(region)) {
    const CanonicalShares* all = sharesInSlot(*this, *slot, region);
    if (all == nullptr) return std::nullopt;
    reachingShare(*all);
    return languages;
  }
  if (kept->read(region, reachingShare)) return languages;
  const Kept::Handle all = kept->findOrBuild(region, [&]() -> Kept::Handle {
    std::optional<std::vector<CanonicalShare>> shares = canonicalLanguageSharesOfRegion(*this, region, 0.0);
    if (!shares) return nullptr;
    return std::make_shared<const std::vector<CanonicalShare>>(std::move(*shares));
  });
  if (!all) return std::nullopt;
  reachingShare(*all);
  return languages;
}

int32_t RealServices::parentLocaleIdentifier(const char* identifier, char* buffer, int32_t capacity,
                                             Status* status) const {
  if (status == nullptr || failed(*status)) return 0;
  const size_t length = identifier == nullptr ? 0 : strnlen(identifier, kIdentifierCapacity);
  std::optional<std::string> id;
  if (length < static_cast<size_t>(kIdentifierCapacity))
    id = icuIdentifier(std::string_view(identifier, length));
  if (!id || capacity < 0 || (buffer == nullptr && capacity > 0)) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return 0;
  }
  const std::string base = id->substr(0, id->find('@'));
  const std::string parent = parentOf(base.empty() ? "root" : base);
  const int32_t parentLength = static_cast<int32_t>(parent.size());
  if (parentLength >= capacity) {
    *status = U_BUFFER_OVERFLOW_ERROR;
    return parentLength;
  }
  std::memcpy(buffer, parent.c_str(), parent.size() + 1);
  return parentLength;
}

}  // namespace tongwell::platform
