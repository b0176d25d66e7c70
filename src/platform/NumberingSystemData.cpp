// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/NumberingSystemData.h"

#include <unicode/unumsys.h>

#include <algorithm>
#include <memory>

#include "platform/FindOrBuildCache.h"
#include "platform/IcuI18n.h"
#include "platform/ReducedIdentifier.h"

namespace tongwell::platform {
namespace {

// ICU's char* locale functions expect invariant ASCII without NULs.
bool isInvariantIdentifier(std::string_view identifier) {
  return std::all_of(identifier.begin(), identifier.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

// What ICU says of the system of one reduced identifier; absent when it
// opens none.
std::optional<NumberingSystemFacts> openedNumberingSystem(const std::string& reduced) {
  UErrorCode status = U_ZERO_ERROR;
  UNumberingSystem* system = icuI18n().unumsys_open(reduced.c_str(), &status);
  if (system == nullptr) return std::nullopt;
  std::optional<NumberingSystemFacts> facts;
  if (!U_FAILURE(status)) {
    facts.emplace();
    if (const char* name = icuI18n().unumsys_getName(system); name != nullptr) facts->name.emplace(name);
    facts->algorithmic = icuI18n().unumsys_isAlgorithmic(system);
    facts->radix = icuI18n().unumsys_getRadix(system);
  }
  icuI18n().unumsys_close(system);
  return facts;
}

// Opening a numbering system costs ICU a bundle lookup with fallback on
// every call, several times the rest of a query, so the facts are kept by
// reduced identifier (about 300 bytes each): a process asks about the
// locales of its users, and every identifier ICU has no data for reduces to
// one stand-in.
constexpr size_t kKeptSystems = 256;

}  // namespace

std::optional<NumberingSystemFacts> numberingSystemOfLocale(std::string_view identifier) {
  if (!isInvariantIdentifier(identifier)) return std::nullopt;
  // ICU keeps the data of every identifier it opens, so it is given only
  // what selects the data.
  const std::string reduced = reducedIcuIdentifier(identifier, IcuDataUse::kNumberingSystem);
  using Kept = FindOrBuildCache<std::string, std::optional<NumberingSystemFacts>, StringHash, StringEqual>;
  static auto* const kept = new Kept(kKeptSystems);
  return *kept->findOrBuild(reduced, [&] {
    return std::make_shared<const std::optional<NumberingSystemFacts>>(openedNumberingSystem(reduced));
  });
}

}  // namespace tongwell::platform
