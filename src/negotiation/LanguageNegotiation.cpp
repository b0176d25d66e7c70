// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Choosing the one language to serve. The matcher engine decides what serves
// a preference, exactly as for the list of matched languages, and how
// closely, from the same match; this file adds the walk through the
// preferences, the caller's floor on how close a match must be, and the
// explanation of the choice. The free functions use the process's kept
// engine for their list through the platform's services, LanguageMatcher
// its own (LanguageMatcher.cpp).
#include "negotiation/LanguageNegotiation.h"

#include <algorithm>
#include <new>
#include <optional>

#include "languages/LanguageMatching.h"
#include "platform/Ascii.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

constexpr std::string_view kWildcard = "*";

MatchKind matchKind(platform::MatchCloseness closeness) {
  switch (closeness) {
    case platform::MatchCloseness::kExact:
      return MatchKind::Exact;
    case platform::MatchCloseness::kRegion:
      return MatchKind::Region;
    case platform::MatchCloseness::kScript:
      return MatchKind::Script;
    case platform::MatchCloseness::kLanguage:
      break;
  }
  return MatchKind::Related;
}

Negotiation defaultNegotiation(std::span<const std::string> available, const NegotiationOptions& options) {
  Negotiation result;
  if (!options.defaultLanguage.empty())
    result.language = options.defaultLanguage;
  else if (!available.empty())
    result.language = available.front();
  return result;
}

// The caller's available list, matched as the engine's candidates: the
// placeholder of no language first, then the list.
struct Candidates {
  const platform::MatcherEngine& engine;
  std::span<const std::string> available;

  std::string_view at(size_t position) const {
    return position == 0 ? std::string_view(internal::kNoLanguage)
                         : std::string_view(available[position - 1]);
  }
  // Whether the candidate is one of the caller's languages, not the
  // placeholder (which the caller may also list).
  bool isAvailable(size_t position) const {
    return position > 0 ||
           std::find(available.begin(), available.end(), internal::kNoLanguage) != available.end();
  }
};

// Identifiers compared as BCP 47 compares them: without regard to case or
// to the separator.
bool sameTag(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto folded = [](char c) {
      return c == '_' ? '-' : platform::ascii::toLower(static_cast<unsigned char>(c));
    };
    if (folded(a[i]) != folded(b[i])) return false;
  }
  return true;
}

// Whether the tag is private use as a whole ("x-bork"): subtags of one to
// eight letters or digits after "x".
bool isPrivateUseTag(std::string_view tag) {
  if (tag.size() < 3 || platform::ascii::toLower(static_cast<unsigned char>(tag[0])) != 'x' ||
      (tag[1] != '-' && tag[1] != '_'))
    return false;
  size_t length = 0;
  for (const char c : tag.substr(2)) {
    if (c == '-' || c == '_') {
      if (length == 0) return false;
      length = 0;
    } else if (!platform::ascii::isAlnum(static_cast<unsigned char>(c)) || ++length > 8) {
      return false;
    }
  }
  return length > 0;
}

// An available entry written as the preference is: how a private-use tag,
// which the matcher cannot read, matches itself.
std::optional<Negotiation> servedAsWritten(const Candidates& candidates, const std::string& preference,
                                           size_t index) {
  if (!isPrivateUseTag(preference)) return std::nullopt;
  for (const std::string& entry : candidates.available) {
    if (sameTag(entry, preference)) return Negotiation{entry, preference, index, MatchKind::Exact};
  }
  return std::nullopt;
}

// The negotiation for one preference; absent when it is not served closely
// enough. Whatever the matcher accepts within its threshold serves: a
// language its data lets stand for another (gsw served by de, da by nb)
// is a related match.
std::optional<Negotiation> served(const Candidates& candidates, const std::string& preference, size_t index,
                                  const NegotiationOptions& options) {
  std::optional<icu::Locale> parsed;
  const icu::Locale* desired = platform::readableLocale(preference, parsed);
  if (desired == nullptr) return servedAsWritten(candidates, preference, index);
  const std::optional<size_t> position = candidates.engine.bestPosition(*desired);
  if (!position || !candidates.isAvailable(*position)) return std::nullopt;
  const std::string_view match = candidates.at(*position);
  const MatchKind kind = matchKind(candidates.engine.closeness(*desired, *position));
  if (kind > options.minimum) return std::nullopt;
  return Negotiation{std::string(match), preference, index, kind};
}

}  // namespace

namespace internal {

Negotiation negotiatedOver(const platform::MatcherEngine& engine, std::span<const std::string> available,
                           std::span<const std::string> preferred, const NegotiationOptions& options) {
  const Candidates candidates{engine, available};
  for (size_t index = 0; index < preferred.size(); ++index) {
    const std::string& preference = preferred[index];
    if (preference == kWildcard) {
      Negotiation wildcard = defaultNegotiation(candidates.available, options);
      wildcard.preference = preference;
      wildcard.preferenceIndex = index;
      return wildcard;
    }
    if (std::optional<Negotiation> result = served(candidates, preference, index, options)) return *result;
  }
  return defaultNegotiation(candidates.available, options);
}

// The ranges in weight order; among ranges of one weight the wildcard comes
// last, as it stands for the languages that no other range names.
HeaderPreferences headerPreferences(std::string_view acceptLanguage) {
  const std::vector<LanguageRange> ranges = parseAcceptLanguage(acceptLanguage);
  const auto namedAlongside = [&](const LanguageRange& wildcard) {
    return std::any_of(ranges.begin(), ranges.end(), [&](const LanguageRange& other) {
      return other.range != kWildcard && other.weight == wildcard.weight;
    });
  };
  std::vector<size_t> order(ranges.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(),
                        [&](size_t i) { return ranges[i].range != kWildcard || !namedAlongside(ranges[i]); });
  // Partitioned as a whole, a wildcard would pass ranges of lower weight;
  // put it back before the first range weighing less than it.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return ranges[a].weight > ranges[b].weight; });
  HeaderPreferences result;
  result.weightOrderIndex = order;
  for (size_t i : order) result.preferred.push_back(ranges[i].range);
  return result;
}

Negotiation HeaderPreferences::inWeightOrder(Negotiation negotiation) const {
  if (negotiation.preferenceIndex && *negotiation.preferenceIndex < weightOrderIndex.size())
    negotiation.preferenceIndex = weightOrderIndex[*negotiation.preferenceIndex];
  return negotiation;
}

}  // namespace internal

Negotiation negotiateLanguage(std::span<const std::string> available, std::span<const std::string> preferred,
                              const NegotiationOptions& options) noexcept {
  try {
    const std::shared_ptr<const platform::MatcherEngine> engine =
        platform::services().matcherFor(platform::EntryList(internal::kNoLanguage, available));
    return internal::negotiatedOver(*engine, available, preferred, options);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

Negotiation negotiateLanguage(std::span<const std::string> available, std::string_view acceptLanguage,
                              const NegotiationOptions& options) noexcept {
  try {
    const internal::HeaderPreferences header = internal::headerPreferences(acceptLanguage);
    return header.inWeightOrder(negotiateLanguage(available, header.preferred, options));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
