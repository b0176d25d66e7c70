#include "names/RegionDisplayNames.h"
#include "platform/IcuText.h"

#include <algorithm>
#include <string>

#include "names/DisplayNameSupport.h"

namespace tongwell {
namespace internal {

UDisplayContext regionCapitalizationContext(DisplayNameContext context) {
  switch (context) {
    case DisplayNameContextListOrMenu:
      return UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU;
    case DisplayNameContextBeginningOfSentence:
      return UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE;
    case DisplayNameContextMiddleOfSentence:
      return UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE;
    default:
      return UDISPCTX_CAPITALIZATION_NONE;
  }
}

OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage, DisplayNameContext context,
                                    bool isShort) {
  return displayNameForRegion(region, displayLanguage, context, isShort, uldn_regionDisplayName);
}

OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage, DisplayNameContext context,
                                    bool isShort, RegionNameSource source) {
  if (!region) return std::nullopt;
  const std::string code(*region);
  const OptionalString display = resolvedDisplayLanguage(displayLanguage);
  if (!platform::isIcuCode(code) || (display && !platform::isIcuIdentifier(*display))) return code;

  // One status runs through every call: a failure to open shows in the
  // calls that follow, which then do nothing.
  UErrorCode status = U_ZERO_ERROR;
  DisplayNamesHandle handle =
      openDisplayNames(display, regionCapitalizationContext(context),
                       isShort ? UDISPCTX_LENGTH_SHORT : UDISPCTX_LENGTH_FULL, &status);
  const int32_t needed = source(handle.get(), code.c_str(), nullptr, 0, &status);
  int32_t capacity = 1;
  if (needed >= kRegionNameLimit) {
    status = U_BUFFER_OVERFLOW_ERROR;
  } else {
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    capacity = std::max(needed, 0) + 1;
  }
  UChar buffer[kRegionNameLimit];
  const int32_t written = source(handle.get(), code.c_str(), buffer, capacity, &status);
  handle.reset();

  if (U_FAILURE(status)) return code;
  return utf8FromUtf16(buffer, std::clamp(written, 0, capacity));
}

}  // namespace internal

OptionalString internal::displayNameForRegion(const Locale&, StringArg region, StringArg displayLanguage,
                                              DisplayNameContext context, bool isShort) {
  return displayNameForRegion(region, displayLanguage, context, isShort);
}

OptionalString internal::localizedStringForRegion(const Locale& receiver, StringArg region,
                                                  DisplayNameContext context, bool isShort) {
  return internal::displayNameForRegion(region, receiver.languageIdentifier(), context, isShort);
}

}  // namespace tongwell
