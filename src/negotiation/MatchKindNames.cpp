// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The names of the match kinds, as the tool and logs write them.
#include <array>
#include <utility>

#include "tongwell/Negotiation.h"

namespace tongwell {
namespace {

constexpr std::array<std::pair<MatchKind, std::string_view>, 5> kMatchKindNames{{
    {MatchKind::Exact, "exact"},
    {MatchKind::Region, "region"},
    {MatchKind::Script, "script"},
    {MatchKind::Related, "related"},
    {MatchKind::Default, "default"},
}};

}  // namespace

std::string_view matchKindName(MatchKind kind) noexcept {
  for (const auto& [value, name] : kMatchKindNames)
    if (value == kind) return name;
  return "default";
}

std::optional<MatchKind> matchKindFromName(std::string_view name) noexcept {
  for (const auto& [value, kindName] : kMatchKindNames)
    if (kindName == name) return value;
  return std::nullopt;
}

}  // namespace tongwell
