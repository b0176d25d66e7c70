// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "regions/RegionLanguages.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/KeyboardLanguages.h"
#include "languages/LanguageMatching.h"
#include "languages/SystemLanguages.h"
#include "platform/Ascii.h"
#include "platform/Facilities.h"
#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell {
namespace internal {
namespace {

// What a threshold means: the smallest share that counts and, for the named
// strictness levels, the table keys that adjust the answer.
struct ThresholdRule {
  double minimumShare = 0.0;
  std::optional<std::string_view> overrideKey;
  std::optional<std::string_view> removeKey;
};

ThresholdRule ruleForThreshold(RegionLanguageThreshold threshold) {
  if (threshold == RegionLanguageThresholdMinimum)
    return {0.05, data::kMinimumOverride, data::kMinimumRemove};
  if (threshold == RegionLanguageThresholdPopular) return {0.6, data::kPopularOverride, data::kPopularRemove};
  return {};
}

// Full, locale-independent upper-casing, so that the result does not depend
// on the process's locale.
std::optional<std::string> upperCased(StringArg text) {
  if (!text) return std::nullopt;
  // ASCII, as codes are, upper-cases to ASCII letter by letter.
  if (std::all_of(text->begin(), text->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string result(*text);
    for (char& c : result) c = platform::ascii::toUpper(static_cast<unsigned char>(c));
    return result;
  }
  std::string result;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text->data(), static_cast<int32_t>(text->size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(result);
  return result;
}

std::optional<data::StringRange> adjustment(const data::RegionLanguageEntry& entry,
                                            const std::optional<std::string_view>& key) {
  if (!key) return std::nullopt;
  return data::findRegionLanguageAdjustment(entry, *key);
}

// The entry's override list at the threshold, duplicates removed; absent when
// the entry has none. An empty override is an answer too.
std::optional<StringList> overridden(const std::optional<data::RegionLanguageEntry>& entry,
                                     const ThresholdRule& rule) {
  if (!entry) return std::nullopt;
  const auto languages = adjustment(*entry, rule.overrideKey);
  if (!languages) return std::nullopt;
  return platform::withoutDuplicates(StringList(languages->begin(), languages->end()));
}

// Strikes every language of the entry's remove list from `languages`.
void applyRemoval(const std::optional<data::RegionLanguageEntry>& entry, const ThresholdRule& rule,
                  StringList& languages) {
  if (!entry || languages.empty()) return;
  const auto removed = adjustment(*entry, rule.removeKey);
  if (!removed || removed->empty()) return;
  std::erase_if(languages, [&removed](const std::string& language) {
    return std::find(removed->begin(), removed->end(), language) != removed->end();
  });
}

// The platform's languages of `region` that reach the minimum share, in the
// platform's order and canonicalized. Absent when the count fails; empty when
// the entries cannot be read.
std::optional<StringList> platformLanguages(const std::optional<std::string>& region, double minimumShare) {
  if (!region) return std::nullopt;
  return platform::services().canonicalRegionLanguages(*region, minimumShare);
}

std::optional<StringList> wholeRegionLanguages(const std::optional<std::string>& region,
                                               const ThresholdRule& rule) {
  std::optional<data::RegionLanguageEntry> entry;
  if (region) entry = regionLanguageDataForRegionCode(*region, std::nullopt);
  if (auto languages = overridden(entry, rule)) return languages;

  std::optional<StringList> languages = platformLanguages(region, rule.minimumShare);
  if (!languages) return std::nullopt;
  applyRemoval(entry, rule, *languages);
  return platform::withoutDuplicates(std::move(*languages));
}

StringList subdivisionLanguages(const std::optional<std::string>& region, const std::string& subdivision,
                                const ThresholdRule& rule) {
  std::optional<data::RegionLanguageEntry> entry;
  if (region) entry = regionLanguageDataForRegionCode(*region, subdivision);
  if (!entry) return {};
  if (auto languages = overridden(entry, rule)) return *languages;

  // The table lists languages in key order; a stable sort keeps that order
  // among equal shares.
  std::vector<data::SubdivisionShare> byShare(entry->shares().begin(), entry->shares().end());
  std::stable_sort(
      byShare.begin(), byShare.end(),
      [](const data::SubdivisionShare& a, const data::SubdivisionShare& b) { return a.share() > b.share(); });
  StringList languages;
  for (const data::SubdivisionShare& share : byShare) {
    // Shares are stored at single precision; widened, a stored 0.05 or 0.6
    // lies just above the double minimum of the same value and passes.
    if (static_cast<double>(share.share()) < rule.minimumShare) break;
    languages.emplace_back(share.language());
  }
  applyRemoval(entry, rule, languages);
  return platform::withoutDuplicates(std::move(languages));
}

}  // namespace

OptionalStringList languagesForRegion(StringArg region, StringArg subdivision,
                                      RegionLanguageThreshold threshold) {
  const std::optional<std::string> regionCode = upperCased(region);
  const std::optional<std::string> subdivisionCode = upperCased(subdivision);
  const ThresholdRule rule = ruleForThreshold(threshold);
  if (!subdivisionCode || subdivisionCode->empty()) return wholeRegionLanguages(regionCode, rule);
  return subdivisionLanguages(regionCode, *subdivisionCode, rule);
}

double minimumShareForThreshold(RegionLanguageThreshold threshold) {
  return ruleForThreshold(threshold).minimumShare;
}

std::optional<data::RegionLanguageEntry> regionLanguageDataForRegionCode(std::string_view regionCode,
                                                                         StringArg subdivisionCode) {
  return data::findRegionLanguageEntry(regionCode, subdivisionCode);
}

StringList supportedKeyboardLanguages() {
  const data::StringRange languages = data::keyboardLanguages();
  return StringList(languages.begin(), languages.end());
}

}  // namespace internal

namespace internal {

OptionalStringList languagesForRegion(StringArg region, StringArg subdivision,
                                      RegionLanguageThreshold threshold, RegionLanguageFilter filter) {
  // The filter list is taken before the region languages are computed.
  std::optional<StringList> available;
  if (filter == RegionLanguageFilterKeyboardLanguages) {
    available = internal::supportedKeyboardLanguages();
  } else if (filter == RegionLanguageFilterSystemLanguages) {
    available = platform::services().platformSystemLanguages();
  }
  OptionalStringList languages = internal::languagesForRegion(region, subdivision, threshold);
  if (!available) return languages;
  return matchedLanguagesFromAvailableLanguages(available, languages);
}

}  // namespace internal
}  // namespace tongwell
