// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "carousel/MergedDuplicates.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "identifiers/IdentifierTransforms.h"

namespace tongwell::internal {
namespace {

// The data kept so far for one base language. The library's own kinds of
// data are equal only to data of their kind with the same value, so they
// are looked up by value; a caller's own kind may compare itself with
// anything, so each such value is asked in turn.
struct KeptData {
  bool null = false;
  std::unordered_set<std::string> strings;
  std::unordered_set<int64_t> integers;
  std::vector<LQCarouselData> others;

  // Whether some kept value is equal to `candidate`, as the kept value sees it.
  bool holdsEqual(const LQCarouselData& candidate) const {
    if (!candidate) return null;
    const auto* string = dynamic_cast<const LQCarouselStringData*>(candidate.get());
    if (string != nullptr && strings.count(string->value()) != 0) return true;
    const auto* integer = dynamic_cast<const LQCarouselIntegerData*>(candidate.get());
    if (integer != nullptr && integers.count(integer->value()) != 0) return true;
    return std::any_of(others.begin(), others.end(),
                       [&](const LQCarouselData& kept) { return kept->isEqual(*candidate); });
  }

  void keep(const LQCarouselData& data) {
    if (!data) {
      null = true;
    } else if (const auto* string = dynamic_cast<const LQCarouselStringData*>(data.get())) {
      strings.insert(string->value());
    } else if (const auto* integer = dynamic_cast<const LQCarouselIntegerData*>(data.get())) {
      integers.insert(integer->value());
    } else {
      others.push_back(data);
    }
  }
};

// For each item, whether another item's data may equal its own. The
// library's own kinds are equal only to the same value of their kind, so an
// item whose value no other item has can be no duplicate and have none; a
// caller's own kind may equal anything, so with one of those every item may.
std::vector<bool> mayHaveEqualData(const LQLanguageCarousel::ItemList& items) {
  std::vector<bool> may(items.size(), true);
  size_t nulls = 0;
  std::unordered_map<std::string_view, size_t> strings;
  std::unordered_map<int64_t, size_t> integers;
  for (const auto& item : items) {
    if (!item) continue;
    const LQCarouselData& data = item->data();
    if (!data) {
      ++nulls;
    } else if (const auto* string = dynamic_cast<const LQCarouselStringData*>(data.get())) {
      ++strings[string->value()];
    } else if (const auto* integer = dynamic_cast<const LQCarouselIntegerData*>(data.get())) {
      ++integers[integer->value()];
    } else {
      return may;
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const LQCarouselData& data = items[i]->data();
    if (!data) {
      may[i] = nulls > 1;
    } else if (const auto* string = dynamic_cast<const LQCarouselStringData*>(data.get())) {
      may[i] = strings[string->value()] > 1;
    } else {
      may[i] = integers[static_cast<const LQCarouselIntegerData&>(*data).value()] > 1;
    }
  }
  return may;
}

}  // namespace

// The base language of an identifier costs a parse, and often its
// likely subtags: only items whose data another item's may equal need one.
LQLanguageCarousel::ItemList itemsWithMergedDuplicates(const LQLanguageCarousel::ItemList& items) {
  LQLanguageCarousel::ItemList merged;
  std::unordered_map<std::string, std::string> baseLanguageOf;
  std::unordered_map<std::string, KeptData> keptDataByBaseLanguage;
  const std::vector<bool> mayBeDuplicate = mayHaveEqualData(items);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (!item) continue;
    if (!mayBeDuplicate[i]) {
      merged.push_back(item);
      continue;
    }
    const std::string& identifier = item->languageIdentifier();
    auto [base, isNewIdentifier] = baseLanguageOf.try_emplace(identifier);
    if (isNewIdentifier) base->second = baseLanguageFromLanguage(identifier).value_or(identifier);
    KeptData& kept = keptDataByBaseLanguage[base->second];
    if (kept.holdsEqual(item->data())) continue;
    kept.keep(item->data());
    merged.push_back(item);
  }
  return merged;
}

}  // namespace tongwell::internal
