// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/SupplementalData.h"

#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/IcuHandles.h"

namespace tongwell::platform {
namespace {

// A table of ICU's supplementalData; null when ICU lacks it.
BundlePtr openSupplementalTable(const char* table) {
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr root(ures_openDirect(nullptr, "supplementalData", &status));
  if (U_FAILURE(status)) return nullptr;
  BundlePtr result(ures_getByKey(root.get(), table, nullptr, &status));
  if (U_FAILURE(status)) return nullptr;
  return result;
}

// Calls `visit` with each child of a table or array.
void forEachChild(UResourceBundle* parent, const std::function<void(UResourceBundle*)>& visit) {
  const int32_t size = ures_getSize(parent);
  for (int32_t i = 0; i < size; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    BundlePtr child(ures_getByIndex(parent, i, nullptr, &status));
    if (U_SUCCESS(status)) visit(child.get());
  }
}

std::string stringValue(UResourceBundle* resource) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  const UChar* text = ures_getString(resource, &length, &status);
  if (U_FAILURE(status)) return {};
  std::string result;
  icu::UnicodeString(text, length).toUTF8String(result);
  return result;
}

// The strings of a resource that is either one string or an array of them.
std::vector<std::string> stringValues(UResourceBundle* resource) {
  std::vector<std::string> result;
  if (ures_getType(resource) == URES_STRING) {
    result.push_back(stringValue(resource));
  } else if (ures_getType(resource) == URES_ARRAY) {
    forEachChild(resource, [&](UResourceBundle* item) {
      if (ures_getType(item) == URES_STRING) result.push_back(stringValue(item));
    });
  }
  return result;
}

// CLDR's "F" integers encode a decimal as EEMMMMMM: the mantissa M.MMMMM times
// ten to the power EE - 50 (0.91 is 49910000).
double decodeCldrFloat(int32_t encoded) {
  if (encoded <= 0) return 0.0;
  const int32_t exponent = encoded / 1000000 - 50;
  const int32_t mantissa = encoded % 1000000;
  return mantissa / 100000.0 * std::pow(10.0, exponent);
}

void sortByShare(std::vector<Share>& shares) {
  std::sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
}

struct Territories {
  std::map<std::string, std::vector<Share>, std::less<>> byRegion;
  std::map<std::string, std::vector<Share>, std::less<>> byLanguage;
  std::map<std::string, double, std::less<>> speakers;  // by language subtag
};

// A region's population: the third figure of its territoryF vector (GDP,
// literacy, population); 0 when missing.
double regionPopulation(UResourceBundle* region) {
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr figures(ures_getByKey(region, "territoryF", nullptr, &status));
  int32_t count = 0;
  const int32_t* values = ures_getIntVector(figures.get(), &count, &status);
  if (U_FAILURE(status) || count < 3) return 0;
  return decodeCldrFloat(values[2]);
}

// territoryInfo: one table per region, one table per language in it holding
// populationShareF (and other fields that are of no use here).
Territories readTerritories() {
  Territories result;
  BundlePtr info = openSupplementalTable("territoryInfo");
  if (!info) return result;
  forEachChild(info.get(), [&](UResourceBundle* region) {
    if (ures_getType(region) != URES_TABLE) return;
    const std::string regionCode = ures_getKey(region);
    std::vector<Share>& languages = result.byRegion[regionCode];
    const double population = regionPopulation(region);
    forEachChild(region, [&](UResourceBundle* language) {
      if (ures_getType(language) != URES_TABLE) return;
      UErrorCode status = U_ZERO_ERROR;
      BundlePtr share(ures_getByKey(language, "populationShareF", nullptr, &status));
      if (U_FAILURE(status) || ures_getType(share.get()) != URES_INT) return;
      const double value = decodeCldrFloat(ures_getInt(share.get(), &status));
      const std::string languageCode = ures_getKey(language);
      languages.emplace_back(languageCode, value);
      result.byLanguage[languageCode].emplace_back(regionCode, value);
      result.speakers[languageCode.substr(0, languageCode.find('_'))] += population * value;
    });
  });
  for (auto& [code, shares] : result.byRegion) sortByShare(shares);
  for (auto& [code, shares] : result.byLanguage) sortByShare(shares);
  return result;
}

const Territories& territories() {
  static const Territories data = readTerritories();
  return data;
}

// parentLocales: one array of children per parent ("no" -> ["nb", "nn"]).
std::map<std::string, std::string, std::less<>> readParents() {
  std::map<std::string, std::string, std::less<>> result;
  BundlePtr parents = openSupplementalTable("parentLocales");
  if (!parents) return result;
  forEachChild(parents.get(), [&](UResourceBundle* parent) {
    const std::string parentId = ures_getKey(parent);
    for (const std::string& child : stringValues(parent)) result.emplace(child, parentId);
  });
  return result;
}

// languageData: per language a "primary" table whose "scripts" is a string or
// an array of strings. Absent when the language has no such entry.
std::optional<std::vector<std::string>> readPrimaryScripts(const std::string& language) {
  // Never closed: threads may still read it while the process exits.
  static UResourceBundle* const languages = openSupplementalTable("languageData").release();
  if (languages == nullptr) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr entry(ures_getByKey(languages, language.c_str(), nullptr, &status));
  BundlePtr primary(ures_getByKey(entry.get(), "primary", nullptr, &status));
  BundlePtr scripts(ures_getByKey(primary.get(), "scripts", nullptr, &status));
  if (U_FAILURE(status)) return std::nullopt;
  return stringValues(scripts.get());
}

}  // namespace

const std::vector<Share>* languageSharesOfRegion(std::string_view region) {
  const auto& byRegion = territories().byRegion;
  auto found = byRegion.find(region);
  return found == byRegion.end() ? nullptr : &found->second;
}

const std::vector<Share>* regionSharesOfLanguage(std::string_view language) {
  const auto& byLanguage = territories().byLanguage;
  auto found = byLanguage.find(language);
  return found == byLanguage.end() ? nullptr : &found->second;
}

double speakersOfLanguage(std::string_view language) {
  const auto& speakers = territories().speakers;
  auto found = speakers.find(language);
  return found == speakers.end() ? 0 : found->second;
}

std::optional<std::string> cldrParentLocale(std::string_view identifier) {
  static const auto parents = readParents();
  auto found = parents.find(identifier);
  if (found == parents.end()) return std::nullopt;
  return found->second;
}

// Each language is read from ICU at its first ask and kept: the first call
// that needs one language's scripts need not read those of every language.
// Only languages that ICU lists are kept, which bounds the memory.
const std::vector<std::string>& primaryScripts(std::string_view language) {
  static const std::vector<std::string> none;
  // A resource key ends at its first NUL.
  if (language.empty() || language.find('\0') != std::string_view::npos) return none;
  static std::mutex mutex;
  static auto* const kept = new std::map<std::string, std::vector<std::string>, std::less<>>;
  const std::lock_guard<std::mutex> lock(mutex);
  if (auto found = kept->find(language); found != kept->end()) return found->second;
  const std::string key(language);
  std::optional<std::vector<std::string>> scripts = readPrimaryScripts(key);
  if (!scripts) return none;
  return kept->emplace(key, std::move(*scripts)).first->second;
}

}  // namespace tongwell::platform
