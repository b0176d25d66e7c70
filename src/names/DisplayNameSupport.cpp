#include "names/DisplayNameSupport.h"

#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

#include "identifiers/Normalization.h"
#include "platform/Services.h"

namespace tongwell::internal {

OptionalString resolvedDisplayLanguage(StringArg displayLanguage) {
  if (displayLanguage && !displayLanguage->empty())
    return normalizedLanguageIdentifierFromString(displayLanguage);
  const std::vector<std::string> localizations = platform::services().mainBundlePreferredLocalizations();
  if (localizations.empty()) return std::nullopt;
  return normalizedLanguageIdentifierFromString(localizations.front());
}

void DisplayNamesCloser::operator()(ULocaleDisplayNames* handle) const { uldn_close(handle); }

DisplayNamesHandle openDisplayNames(const OptionalString& displayLanguage, UDisplayContext capitalization,
                                    UDisplayContext length, UErrorCode* status) {
  UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, capitalization, length};
  // Without a display language ICU's default locale is asked on purpose; a
  // null pointer would mean the same, but this says so.
  const char* locale = displayLanguage ? displayLanguage->c_str() : uloc_getDefault();
  return DisplayNamesHandle(uldn_openForContext(locale, contexts, 3, status));
}

std::string utf8FromUtf16(const UChar* units, int32_t length) {
  std::string text;
  icu::UnicodeString(units, length).toUTF8String(text);
  return text;
}

}  // namespace tongwell::internal
