// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/Shares.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tongwell::platform {
namespace {

template <typename Entry>
using ShareQuery = int32_t (Services::*)(const char*, double, Entry*, int32_t, Status*) const;

// Counts, then fills a buffer of exactly the counted size: no region or
// language has a known upper limit of entries.
template <typename Entry>
std::optional<std::vector<Entry>> shares(const Services& platform, ShareQuery<Entry> query,
                                         std::string_view code, double minimumShare) {
  // A code with a NUL inside would reach the services as another code.
  if (code.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string text(code);
  Status status = kSuccess;
  const int32_t count = (platform.*query)(text.c_str(), minimumShare, nullptr, 0, &status);
  if (failed(status)) return std::nullopt;
  std::vector<Entry> entries;
  if (count <= 0) return entries;
  entries.resize(static_cast<size_t>(count));
  status = kSuccess;
  const int32_t filled = (platform.*query)(text.c_str(), minimumShare, entries.data(), count, &status);
  if (failed(status) || filled <= 0) return std::vector<Entry>();
  entries.resize(static_cast<size_t>(std::min(filled, count)));
  return entries;
}

}  // namespace

std::optional<std::vector<LanguageShare>> languageSharesOfRegion(std::string_view region,
                                                                 double minimumShare) {
  return shares<LanguageShare>(services(), &Services::regionLanguageShares, region, minimumShare);
}

std::optional<std::vector<RegionShare>> regionSharesOfLanguage(std::string_view language,
                                                               double minimumShare) {
  return shares<RegionShare>(services(), &Services::languageRegionShares, language, minimumShare);
}

std::optional<std::vector<CanonicalShare>> canonicalLanguageSharesOfRegion(const Services& platform,
                                                                           std::string_view region,
                                                                           double minimumShare) {
  const std::optional<std::vector<LanguageShare>> entries =
      shares(platform, &Services::regionLanguageShares, region, minimumShare);
  if (!entries) return std::nullopt;
  std::vector<CanonicalShare> languages;
  languages.reserve(entries->size());
  for (const LanguageShare& entry : *entries) {
    // A code that the platform cannot canonicalize is not an identifier that
    // a caller could use; it is left out rather than handed on malformed.
    std::optional<std::string> canonical = platform.canonicalLanguageIdentifier(codeOf(entry));
    if (!canonical) continue;
    std::replace(canonical->begin(), canonical->end(), '_', '-');
    languages.push_back({std::move(*canonical), entry.share});
  }
  return languages;
}

std::string codeOf(const LanguageShare& entry) {
  return std::string(entry.language, strnlen(entry.language, sizeof entry.language));
}

std::string codeOf(const RegionShare& entry) {
  return std::string(entry.region, strnlen(entry.region, sizeof entry.region));
}

}  // namespace tongwell::platform
