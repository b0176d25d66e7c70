#include "names/RegionDisplayNames.h"

#include <algorithm>
#include <string>

#include "names/DisplayNameSupport.h"
#include "platform/IcuText.h"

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

  // One call into a buffer of the limit's size: a name that fills it (ICU
  // then warns that it is not terminated) or overflows it is refused.
  UErrorCode status = U_ZERO_ERROR;
  DisplayNamesHandle handle =
      openDisplayNames(display, regionCapitalizationContext(context),
                       isShort ? UDISPCTX_LENGTH_SHORT : UDISPCTX_LENGTH_FULL, &status);
  UChar buffer[kRegionNameLimit];
  const int32_t written = source(handle.get(), code.c_str(), buffer, kRegionNameLimit, &status);
  handle.reset();

  if (U_FAILURE(status) || written >= kRegionNameLimit) return code;
  return utf8FromUtf16(buffer, std::max(written, 0));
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
