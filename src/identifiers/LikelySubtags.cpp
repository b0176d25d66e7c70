#include "identifiers/LikelySubtags.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell::internal {
namespace {

static_assert(kLikelySubtagsCapacity == ULOC_FULLNAME_CAPACITY);

using IcuTransform = int32_t (*)(const char*, char*, int32_t, UErrorCode*);

// The answer of `transform` for `identifier`; absent when ICU fails or the
// answer does not fit in the buffer together with its NUL.
std::optional<std::string> transformed(IcuTransform transform, std::string_view identifier) {
  if (!platform::isIcuIdentifier(identifier)) return std::nullopt;
  const std::string text(identifier);
  char buffer[kLikelySubtagsCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = transform(text.c_str(), buffer, kLikelySubtagsCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  if (length < 0 || length >= kLikelySubtagsCapacity) return std::nullopt;
  return std::string(buffer, static_cast<size_t>(length));
}

bool hasRegion(const std::optional<std::string>& region) { return region && !region->empty(); }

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
  const platform::Services& platform = platform::services();
  const std::optional<std::string> region = platform.componentsFromIdentifier(*identifier).region;
  if (!hasRegion(region)) return minimized;
  if (hasRegion(platform.componentsFromIdentifier(minimized).region)) return minimized;
  return withRegion(minimized, *region);
}

OptionalString writtenScriptOfIdentifier(std::string_view identifier) {
  if (!platform::isIcuIdentifier(identifier)) return std::nullopt;
  const std::string text(identifier);
  char script[ULOC_SCRIPT_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uloc_getScript(text.c_str(), script, ULOC_SCRIPT_CAPACITY, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0) return std::nullopt;
  return std::string(script, static_cast<size_t>(length));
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
  std::string parent(buffer, static_cast<size_t>(length));
  std::replace(parent.begin(), parent.end(), '_', '-');
  if (parent == text) return kRoot;
  return parent;
}

}  // namespace tongwell::internal
