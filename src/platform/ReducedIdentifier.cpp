// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/ReducedIdentifier.h"

#include <unicode/ucal.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unumsys.h>
#include <unicode/uregion.h>
#include <unicode/ures.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Facilities.h"
#include "platform/FindOrBuildCache.h"
#include "platform/IcuHandles.h"
#include "platform/IcuI18n.h"
#include "platform/IcuIdentifier.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

using NameSet = std::unordered_set<std::string>;

using Enumeration = EnumerationPtr;

void addAll(NameSet& names, Enumeration enumeration) {
  if (!enumeration) return;
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  while (const char* name = uenum_next(enumeration.get(), &length, &status)) {
    if (U_FAILURE(status)) return;
    names.emplace(name, static_cast<size_t>(length));
  }
}

// The locale names that an ICU data tree's index lists, sorted: views of the
// index's own keys, which live as long as the index stays open.
class IndexedNames {
 public:
  void addKeys(const char* tree, const char* table) {
    UErrorCode status = U_ZERO_ERROR;
    // Never closed: the names are views of its keys.
    UResourceBundle* const index = ures_openDirect(tree, "res_index", &status);
    if (U_FAILURE(status)) {
      ures_close(index);
      return;
    }
    indexes_.push_back(index);
    BundlePtr entries(ures_getByKey(index, table, nullptr, &status));
    if (U_FAILURE(status)) return;
    const auto added = static_cast<std::ptrdiff_t>(names_.size());
    for (int32_t i = 0; i < ures_getSize(entries.get()); ++i) {
      BundlePtr entry(ures_getByIndex(entries.get(), i, nullptr, &status));
      if (U_FAILURE(status)) break;
      if (const char* key = ures_getKey(entry.get())) names_.emplace_back(key);
    }
    // ICU keeps a table's keys sorted already.
    const auto middle = names_.begin() + added;
    if (!std::is_sorted(middle, names_.end())) std::sort(middle, names_.end());
    std::inplace_merge(names_.begin(), middle, names_.end());
  }

  // Drops repeats, once every index is read.
  void seal() {
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    names_.shrink_to_fit();
  }

  bool contains(std::string_view name) const {
    return std::binary_search(names_.begin(), names_.end(), name);
  }

 private:
  std::vector<std::string_view> names_;
  std::vector<UResourceBundle*> indexes_;  // open for as long as the names are used
};

// The locales that ICU holds data or an alias for in its main,
// language-name and region-name trees.
const IndexedNames& localesWithData() {
  // Never destroyed, as the indexes its names point into are never closed.
  static const IndexedNames* const names = [] {
    auto* result = new IndexedNames;
    for (const char* tree :
         {static_cast<const char*>(nullptr), U_ICUDATA_NAME "-lang", U_ICUDATA_NAME "-region"}) {
      result->addKeys(tree, "InstalledLocales");
      result->addKeys(tree, "AliasLocales");
    }
    result->seal();
    return result;
  }();
  return *names;
}

// The values ICU knows for a keyword; empty for a keyword it takes as is.
const NameSet& knownValues(std::string_view keyword) {
  static const NameSet hours{"h11", "h12", "h23", "h24"};
  static const NameSet calendars = [] {
    NameSet result;
    UErrorCode status = U_ZERO_ERROR;
    addAll(result, Enumeration(icuI18n().ucal_getKeywordValuesForLocale("calendar", "", false, &status)));
    return result;
  }();
  static const NameSet numbers = [] {
    NameSet result{"default", "native", "traditional", "finance"};
    UErrorCode status = U_ZERO_ERROR;
    addAll(result, Enumeration(icuI18n().unumsys_openAvailableNames(&status)));
    return result;
  }();
  static const NameSet none;
  if (keyword == "hours") return hours;
  if (keyword == "calendar") return calendars;
  if (keyword == "numbers") return numbers;
  return none;
}

// A value that no keyword has, standing for every value ICU does not know.
constexpr const char* kUnknownValue = "zzzz";

std::optional<std::string> keywordValue(const std::string& identifier, const std::string& keyword) {
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      uloc_getKeywordValue(identifier.c_str(), keyword.c_str(), buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

// Language, script and region of a base name, without its variants, each
// script and region passed through `script` and `region`; `base` itself when
// ICU cannot read it.
template <typename Script, typename Region>
std::string rebuiltBase(const std::string& base, Script script, Region region) {
  char language[ULOC_LANG_CAPACITY];
  char scriptCode[ULOC_SCRIPT_CAPACITY];
  char regionCode[ULOC_COUNTRY_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLanguage(base.c_str(), language, ULOC_LANG_CAPACITY, &status);
  uloc_getScript(base.c_str(), scriptCode, ULOC_SCRIPT_CAPACITY, &status);
  uloc_getCountry(base.c_str(), regionCode, ULOC_COUNTRY_CAPACITY, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return base;
  std::string result = language;
  if (*scriptCode != '\0') (result += '_') += script(std::string(scriptCode));
  if (*regionCode != '\0') (result += '_') += region(std::string(regionCode));
  return result;
}

// Language, script and region of a base name, without its variants.
std::string withoutVariants(const std::string& base) {
  const auto same = [](std::string code) { return code; };
  return rebuiltBase(base, same, same);
}

}  // namespace

namespace {

// The keywords each use keeps. Only the pattern generator reads the region
// override, which decides the hour cycle, and it fails for a numbering
// system it does not know; the subdivision and the first day of the week
// change none of these answers.
constexpr std::string_view kDatePatternKeywords[] = {"calendar", "hours", "numbers", "rg"};
constexpr std::string_view kNumberKeywords[] = {"numbers"};

// A language ICU has no data for, standing for every such language: ICU
// answers all of them from its default locale.
constexpr const char* kLanguageWithoutData = "qaa";

// For names, the nearest locale of `base`'s fallback chain that ICU holds
// data for, which is where ICU reads names for `base`; kLanguageWithoutData
// when there is none.
std::string nearestWithData(std::string base) {
  while (!localesWithData().contains(base)) {
    const size_t last = base.rfind('_');
    if (last == std::string::npos || last == 0) return kLanguageWithoutData;
    base.erase(last);
    while (!base.empty() && base.back() == '_') base.pop_back();
  }
  return base;
}

// A script and a region standing for every script and region that ICU does
// not know: ICU holds no data for them, and answers for them as for any
// other it does not know.
constexpr const char* kUnknownScript = "Zzzz";
constexpr const char* kUnknownRegion = "ZZ";

bool isKnownScript(const std::string& script) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode code = USCRIPT_INVALID_CODE;
  const int32_t found = uscript_getCode(script.c_str(), &code, 1, &status);
  return U_SUCCESS(status) && found == 1 && code != USCRIPT_INVALID_CODE;
}

bool isKnownRegion(const std::string& region) {
  UErrorCode status = U_ZERO_ERROR;
  return icuI18n().uregion_getRegionFromCode(region.c_str(), &status) != nullptr && U_SUCCESS(status);
}

// `base` (a base name without variants) with a script and a region ICU does
// not know each replaced by the one that stands for them all.
std::string withKnownScriptAndRegion(const std::string& base) {
  return rebuiltBase(
      base, [](std::string script) { return isKnownScript(script) ? script : kUnknownScript; },
      [](std::string region) { return isKnownRegion(region) ? region : kUnknownRegion; });
}

std::string computedReducedIdentifier(std::string_view identifier, IcuDataUse use,
                                      std::span<const std::string_view> keptKeywords) {
  const std::optional<std::string> icu = icuIdentifier(identifier);
  if (!icu) return std::string(identifier);
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uloc_getBaseName(icu->c_str(), buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return *icu;
  std::string result(buffer, static_cast<size_t>(length));
  if (!localesWithData().contains(result)) result = withoutVariants(result);
  if (!localesWithData().contains(result)) {
    result = use == IcuDataUse::kDisplayNames ? nearestWithData(std::move(result))
                                              : withKnownScriptAndRegion(result);
  }
  char separator = '@';
  for (std::string_view kept : keptKeywords) {
    const std::string keyword(kept);
    const std::optional<std::string> value = keywordValue(*icu, keyword);
    if (!value) continue;
    const NameSet& known = knownValues(keyword);
    ((result += separator) += keyword) += '=';
    result += known.empty() || known.count(*value) != 0 ? *value : kUnknownValue;
    separator = ';';
  }
  return result;
}

}  // namespace

std::span<const std::string_view> keywordsKeptFor(IcuDataUse use) {
  switch (use) {
    case IcuDataUse::kDatePatterns:
      return kDatePatternKeywords;
    case IcuDataUse::kNumberFormat:
    case IcuDataUse::kNumberingSystem:
      return kNumberKeywords;
    case IcuDataUse::kDisplayNames:
      break;
  }
  return {};
}

// The reductions made so far, by identifier and kept keywords, shared by
// every thread and made once, never destroyed. A reduction depends only on
// its arguments and ICU's data, so a kept one is the one that would be
// computed; the bound keeps memory flat whatever identifiers callers pass.
using Reductions = FindOrBuildCache<std::string, std::string, StringHash, StringEqual>;

std::string reducedIcuIdentifier(std::string_view identifier, IcuDataUse use) {
  const std::span<const std::string_view> keptKeywords = keywordsKeptFor(use);
  static Reductions* const reductions = new Reductions(1024);
  // Longer text, and text with a NUL (which also keeps the keys below apart),
  // is refused by the identifier rule and comes back unchanged.
  if (identifier.size() >= static_cast<size_t>(kIdentifierCapacity) ||
      identifier.find('\0') != std::string_view::npos) {
    return std::string(identifier);
  }
  std::string key(identifier);
  for (std::string_view kept : keptKeywords) (key += '\0') += kept;
  return *reductions->findOrBuild(key, [&] {
    return std::make_shared<const std::string>(computedReducedIdentifier(identifier, use, keptKeywords));
  });
}

}  // namespace tongwell::platform
