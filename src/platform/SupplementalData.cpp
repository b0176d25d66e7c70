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
#include <string_view>
#include <vector>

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

// The order of codes in the tables: shorter codes first, so that most steps
// of a search compare two lengths; codes are a few letters, compared in place.
bool codeBefore(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return false;
}

// Rows sorted by their code, found by binary search. A table of the whole
// supplemental data is kept for the process, so it is kept compact: rows in
// one array and each row's values in an array of exactly their number.
template <typename Value>
class CodeTable {
 public:
  using Row = std::pair<std::string, Value>;

  CodeTable() = default;
  // Of rows with the same code, the first is found.
  explicit CodeTable(std::vector<Row> rows) : rows_(std::move(rows)) {
    const auto less = [](const Row& a, const Row& b) { return codeBefore(a.first, b.first); };
    if (!std::is_sorted(rows_.begin(), rows_.end(), less)) std::stable_sort(rows_.begin(), rows_.end(), less);
    rows_.shrink_to_fit();
  }

  // The value of a code; null when the table has no row for it.
  const Value* find(std::string_view code) const {
    const auto found =
        std::lower_bound(rows_.begin(), rows_.end(), code,
                         [](const Row& row, std::string_view key) { return codeBefore(row.first, key); });
    return found == rows_.end() || found->first != code ? nullptr : &found->second;
  }

 private:
  std::vector<Row> rows_;
};

struct Territories {
  CodeTable<std::vector<Share>> byRegion;
  CodeTable<std::vector<Share>> byLanguage;
  CodeTable<double> speakers;  // by language subtag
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

// One language's share of one region's population, as territoryInfo lists it.
struct RegionLanguage {
  std::string region;
  std::string language;
  double share;
  double speakers;
  std::string_view subtag() const { return std::string_view(language).substr(0, subtagLength); }
  size_t subtagLength;  // of the language subtag ("zh" of "zh_Hant")
};

struct TerritoryInfo {
  std::vector<RegionLanguage> entries;     // in the order ICU lists them
  std::vector<std::string> silentRegions;  // the regions with no language's share
};

// territoryInfo: one table per region, one table per language in it holding
// populationShareF (and other fields that are of no use here).
TerritoryInfo readTerritoryInfo() {
  TerritoryInfo result;
  BundlePtr info = openSupplementalTable("territoryInfo");
  if (!info) return result;
  forEachChild(info.get(), [&](UResourceBundle* region) {
    if (ures_getType(region) != URES_TABLE) return;
    const std::string regionCode = ures_getKey(region);
    const double population = regionPopulation(region);
    const size_t before = result.entries.size();
    forEachChild(region, [&](UResourceBundle* language) {
      if (ures_getType(language) != URES_TABLE) return;
      UErrorCode status = U_ZERO_ERROR;
      BundlePtr share(ures_getByKey(language, "populationShareF", nullptr, &status));
      if (U_FAILURE(status) || ures_getType(share.get()) != URES_INT) return;
      const double value = decodeCldrFloat(ures_getInt(share.get(), &status));
      const std::string_view code = ures_getKey(language);
      result.entries.push_back(
          {regionCode, std::string(code), value, population * value, std::min(code.find('_'), code.size())});
    });
    if (result.entries.size() == before) result.silentRegions.push_back(regionCode);
  });
  return result;
}

// The entries grouped by a code, each group's entries in their order: one row
// per code, its value made from the group.
template <typename Value, typename Code, typename Make>
std::vector<typename CodeTable<Value>::Row> grouped(std::vector<const RegionLanguage*> entries, Code code,
                                                    Make make) {
  const auto less = [&](const RegionLanguage* a, const RegionLanguage* b) {
    return codeBefore(code(*a), code(*b));
  };
  // ICU lists the regions in order already.
  if (!std::is_sorted(entries.begin(), entries.end(), less))
    std::stable_sort(entries.begin(), entries.end(), less);
  std::vector<typename CodeTable<Value>::Row> rows;
  for (auto begin = entries.begin(); begin != entries.end();) {
    const std::string_view key = code(**begin);
    const auto end =
        std::find_if(begin, entries.end(), [&](const RegionLanguage* e) { return code(*e) != key; });
    rows.emplace_back(std::string(key), make(begin, end));
    begin = end;
  }
  return rows;
}

Territories readTerritories() {
  const TerritoryInfo info = readTerritoryInfo();
  std::vector<const RegionLanguage*> order;
  order.reserve(info.entries.size());
  for (const RegionLanguage& entry : info.entries) order.push_back(&entry);
  using Iterator = std::vector<const RegionLanguage*>::const_iterator;
  const auto sharesOf = [](std::string RegionLanguage::*other) {
    return [other](Iterator begin, Iterator end) {
      std::vector<Share> shares;
      shares.reserve(static_cast<size_t>(end - begin));
      for (auto entry = begin; entry != end; ++entry) shares.emplace_back((*entry)->*other, (*entry)->share);
      sortByShare(shares);
      return shares;
    };
  };
  Territories result;
  auto regions = grouped<std::vector<Share>>(
      order, [](const RegionLanguage& e) -> std::string_view { return e.region; },
      sharesOf(&RegionLanguage::language));
  // A region that CLDR lists has population data, though none of a language.
  for (const std::string& region : info.silentRegions) regions.emplace_back(region, std::vector<Share>());
  result.byRegion = CodeTable<std::vector<Share>>(std::move(regions));
  result.byLanguage = CodeTable<std::vector<Share>>(grouped<std::vector<Share>>(
      order, [](const RegionLanguage& e) -> std::string_view { return e.language; },
      sharesOf(&RegionLanguage::region)));
  // Summed in the order ICU lists the regions, as the figures always were.
  result.speakers = CodeTable<double>(grouped<double>(
      order, [](const RegionLanguage& e) { return e.subtag(); },
      [](Iterator begin, Iterator end) {
        double speakers = 0;
        for (auto entry = begin; entry != end; ++entry) speakers += (*entry)->speakers;
        return speakers;
      }));
  return result;
}

const Territories& territories() {
  static const Territories data = readTerritories();
  return data;
}

// parentLocales: one array of children per parent ("no" -> ["nb", "nn"]).
CodeTable<std::string> readParents() {
  std::vector<CodeTable<std::string>::Row> rows;
  BundlePtr parents = openSupplementalTable("parentLocales");
  if (!parents) return {};
  forEachChild(parents.get(), [&](UResourceBundle* parent) {
    const std::string parentId = ures_getKey(parent);
    for (std::string& child : stringValues(parent)) rows.emplace_back(std::move(child), parentId);
  });
  return CodeTable<std::string>(std::move(rows));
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
  return territories().byRegion.find(region);
}

const std::vector<Share>* regionSharesOfLanguage(std::string_view language) {
  return territories().byLanguage.find(language);
}

double speakersOfLanguage(std::string_view language) {
  const double* speakers = territories().speakers.find(language);
  return speakers == nullptr ? 0 : *speakers;
}

std::optional<std::string> cldrParentLocale(std::string_view identifier) {
  static const auto parents = readParents();
  const std::string* parent = parents.find(identifier);
  if (parent == nullptr) return std::nullopt;
  return *parent;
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
