// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The catalogue fallback chain: an identifier, then its parents as CLDR and
// truncation give them, kept within the identifier's script. Truncation
// alone would take zh-HK (Traditional Chinese) to zh (Simplified), so a
// parent in another script is replaced by the language in the identifier's
// own script.
#include <algorithm>
#include <new>
#include <optional>

#include "identifiers/LikelySubtags.h"
#include "platform/Ascii.h"
#include "platform/Services.h"
#include "tongwell/Negotiation.h"

namespace tongwell {
namespace {

constexpr std::string_view kRoot = "root";
// More links than any CLDR chain has; a guard against a cycle in the data.
constexpr size_t kMaximumChainLength = 16;

std::optional<std::string> scriptOf(const std::string& identifier) {
  const std::string maximal = internal::addLikelySubtagsForLocaleIdentifier(identifier).value_or(identifier);
  return platform::services().componentsFromIdentifier(maximal).script;
}

// The identifier in hyphen form without keywords, variants in lower case as
// BCP 47 writes them (catalogues on case-sensitive file systems are named
// so); empty when it names no language.
std::string catalogueForm(std::string_view identifier) {
  const platform::Components components = platform::services().componentsFromIdentifier(identifier);
  if (components.language.empty()) return {};
  std::string result = components.language;
  for (const auto& subtag : {components.script, components.region}) {
    if (subtag) result += "-" + *subtag;
  }
  if (components.variant) {
    std::string variants = platform::ascii::lowerCased(*components.variant);
    std::replace(variants.begin(), variants.end(), '_', '-');
    result += "-" + variants;
  }
  return result;
}

// The canonical identifier in catalogue form (iw -> "he"); absent when
// malformed.
std::optional<std::string> catalogueIdentifier(std::string_view language) {
  const std::optional<std::string> canonical = platform::services().canonicalLanguageIdentifier(language);
  if (!canonical) return std::nullopt;
  std::string result = catalogueForm(*canonical);
  if (result.empty()) return std::nullopt;
  return result;
}

std::vector<std::string> chainOf(std::string_view language) {
  const std::optional<std::string> start = catalogueIdentifier(language);
  // Root ("und" in BCP 47) is where every chain ends, never a link of one.
  if (!start || *start == kRoot || *start == "und") return {};
  const std::optional<std::string> script = scriptOf(*start);
  std::vector<std::string> chain{*start};
  while (chain.size() < kMaximumChainLength) {
    std::string parent = internal::parentLocaleIdentifierForIdentifier(chain.back());
    if (parent == kRoot) break;
    parent = catalogueForm(parent);
    if (parent.empty()) break;
    if (script && scriptOf(parent) != script) {
      const std::string language = platform::services().componentsFromIdentifier(parent).language;
      parent = language + "-" + *script;
    }
    if (std::find(chain.begin(), chain.end(), parent) != chain.end()) break;
    chain.push_back(std::move(parent));
  }
  return chain;
}

}  // namespace

std::vector<std::string> fallbackChain(std::string_view language) noexcept {
  try {
    return chainOf(language);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
