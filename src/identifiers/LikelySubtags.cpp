#include "identifiers/LikelySubtags.h"

#include <unicode/uloc.h>

#include <optional>
#include <string_view>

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

}  // namespace

OptionalString addLikelySubtagsForLocaleIdentifier(StringArg identifier) {
  if (!identifier) return std::nullopt;
  return transformed(uloc_addLikelySubtags, *identifier).value_or(std::string(*identifier));
}

OptionalString minimizeSubtagsForLocaleIdentifier(StringArg identifier) {
  if (!identifier) return std::nullopt;
  const std::string minimized =
      transformed(uloc_minimizeSubtags, *identifier).value_or(std::string(*identifier));
  const std::optional<std::string> region = platform::writtenRegion(*identifier);
  if (!region || platform::writtenRegion(minimized)) return minimized;
  return withRegion(minimized, *region);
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
  const std::string parent =
      platform::internal::replaceAll(std::string(buffer, static_cast<size_t>(length)), '_', '-');
  if (parent == text) return kRoot;
  return parent;
}

}  // namespace tongwell::internal
