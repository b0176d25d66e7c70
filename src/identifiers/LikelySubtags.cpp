// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "identifiers/LikelySubtags.h"

#include <unicode/uloc.h>

#include <memory>
#include <optional>
#include <string_view>

#include "platform/FindOrBuildCache.h"
#include "platform/IcuFill.h"
#include "platform/IcuIdentifier.h"
#include "platform/IcuText.h"
#include "platform/LanguageTag.h"
#include "platform/Services.h"

namespace tongwell::internal {
namespace {

static_assert(kLikelySubtagsCapacity == platform::kFillCapacity);

using IcuTransform = int32_t (*)(const char*, char*, int32_t, UErrorCode*);

// The answer of `transform` for `identifier`; absent when ICU fails or the
// answer does not fit in the buffer together with its NUL.
std::optional<std::string> transformed(IcuTransform transform, std::string_view identifier) {
  if (!platform::isIcuIdentifier(identifier)) return std::nullopt;
  const std::string text(identifier);
  return platform::icuFilled([&text, transform](char* buffer, int32_t capacity, UErrorCode* status) {
    return transform(text.c_str(), buffer, capacity, status);
  });
}

// `minimized` with `region` in its region slot. ICU leaves the slot empty
// ("de__1901") when a variant follows, and keywords ("en@numbers=arab") come
// last, so the region goes before the variant and the keywords.
std::string withRegion(const std::string& minimized, const std::string& region) {
  const size_t at = minimized.find('@');
  std::string base = minimized.substr(0, at);
  const std::string keywords = at == std::string::npos ? std::string() : minimized.substr(at);
  if (const size_t slot = base.find("__"); slot != std::string::npos) {
    base.insert(slot + 1, region);
  } else {
    base += '_' + region;
  }
  return base + keywords;
}

std::string expanded(std::string_view identifier) {
  return transformed(uloc_addLikelySubtags, identifier).value_or(std::string(identifier));
}

std::string minimized(std::string_view identifier) {
  const std::string minimal = transformed(uloc_minimizeSubtags, identifier).value_or(std::string(identifier));
  const std::optional<std::string> region = platform::writtenRegion(identifier);
  if (!region || platform::writtenRegion(minimal)) return minimal;
  return withRegion(minimal, *region);
}

// The answers of one transform by identifier. An answer depends only on the
// identifier and ICU's data, and callers ask for the same few identifiers
// over and over, each costing ICU a parse and several lookups of its
// likely-subtags table.
using KeptAnswers =
    platform::FindOrBuildCache<std::string, std::string, platform::StringHash, platform::StringEqual>;

// A large available list (a thousand identifiers) fits, so that cycling
// through one keeps hitting; about 220 KiB at the bound.
constexpr size_t kKeptAnswers = 1024;
// Longer identifiers are rare and are answered afresh on every call.
constexpr size_t kLongestKeptIdentifier = 32;

template <typename Transform>
std::string keptAnswer(KeptAnswers& answers, std::string_view identifier, Transform transform) {
  // Text that may not reach ICU comes back unchanged, and needs no entry.
  if (!platform::isIcuIdentifier(identifier)) return std::string(identifier);
  if (identifier.size() > kLongestKeptIdentifier) return transform(identifier);
  return *answers.findOrBuild(identifier,
                              [&] { return std::make_shared<const std::string>(transform(identifier)); });
}

}  // namespace

OptionalString addLikelySubtagsForLocaleIdentifier(StringArg identifier) {
  if (!identifier) return std::nullopt;
  static KeptAnswers answers(kKeptAnswers);
  return keptAnswer(answers, *identifier, expanded);
}

OptionalString minimizeSubtagsForLocaleIdentifier(StringArg identifier) {
  if (!identifier) return std::nullopt;
  static KeptAnswers answers(kKeptAnswers);
  return keptAnswer(answers, *identifier, minimized);
}

OptionalString writtenScriptOfIdentifier(std::string_view identifier) {
  if (!platform::isIcuIdentifier(identifier)) return std::nullopt;
  const std::string text(identifier);
  return platform::icuFilled(
      [&text](char* buffer, int32_t capacity, UErrorCode* status) {
        return uloc_getScript(text.c_str(), buffer, capacity, status);
      },
      /*emptyIsAbsent=*/true);
}

std::string parentLocaleIdentifierForIdentifier(StringArg identifier) {
  static constexpr const char* kRoot = "root";
  if (!identifier || !platform::isIcuIdentifier(*identifier)) return kRoot;
  const std::string text(*identifier);
  char buffer[kLikelySubtagsCapacity] = {};
  platform::Status status = platform::kSuccess;
  const int32_t length =
      platform::services().parentLocaleIdentifier(text.c_str(), buffer, kLikelySubtagsCapacity, &status);
  if (platform::failed(status) || length < 0 || length >= kLikelySubtagsCapacity) return kRoot;
  if (buffer[length] != '\0') return kRoot;
  const std::string parent = platform::replaceAll(std::string(buffer, static_cast<size_t>(length)), '_', '-');
  if (parent == text) return kRoot;
  return parent;
}

}  // namespace tongwell::internal
