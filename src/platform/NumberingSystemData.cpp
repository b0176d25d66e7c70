// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/NumberingSystemData.h"

#include <unicode/unumsys.h>

#include <algorithm>

#include "platform/ReducedIdentifier.h"

namespace tongwell::platform {
namespace {

// ICU's char* locale functions expect invariant ASCII without NULs.
bool isInvariantIdentifier(std::string_view identifier) {
  return std::all_of(identifier.begin(), identifier.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

}  // namespace

std::optional<NumberingSystemFacts> numberingSystemOfLocale(std::string_view identifier) {
  if (!isInvariantIdentifier(identifier)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // ICU keeps the data of every identifier it opens, so it is given only
  // what selects the data.
  const std::string reduced = reducedIcuIdentifier(identifier, IcuDataUse::kNumberingSystem);
  UNumberingSystem* system = unumsys_open(reduced.c_str(), &status);
  if (system == nullptr) return std::nullopt;
  std::optional<NumberingSystemFacts> facts;
  if (!U_FAILURE(status)) {
    facts.emplace();
    if (const char* name = unumsys_getName(system); name != nullptr) facts->name.emplace(name);
    facts->algorithmic = unumsys_isAlgorithmic(system);
    facts->radix = unumsys_getRadix(system);
  }
  unumsys_close(system);
  return facts;
}

}  // namespace tongwell::platform
