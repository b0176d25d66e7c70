// What language and region display names share: resolving the display
// language, guarding text on its way to ICU's char* API, owning an ICU
// display-names handle for the length of one call, and reading ICU's UTF-16
// answers back as UTF-8.
#ifndef TONGWELL_NAMES_DISPLAYNAMESUPPORT_H_
#define TONGWELL_NAMES_DISPLAYNAMESUPPORT_H_

#include <unicode/udisplaycontext.h>
#include <unicode/uldnames.h>
#include <unicode/utypes.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tongwell/types.h"

namespace tongwell::internal {

// The display language D of a name query, normalized: the argument, or the
// host application's first localization when the argument is empty or
// absent. Absent when neither gives one.
OptionalString resolvedDisplayLanguage(StringArg displayLanguage);

struct DisplayNamesCloser {
  void operator()(ULocaleDisplayNames* handle) const;
};
using DisplayNamesHandle = std::unique_ptr<ULocaleDisplayNames, DisplayNamesCloser>;

// Opens ICU display names for `displayLanguage` with the context list
// {standard names, `capitalization`, `length`}. An absent display language
// asks for ICU's default locale. `status` is ICU's, as the caller set it;
// the handle is null when ICU could not open one.
DisplayNamesHandle openDisplayNames(const OptionalString& displayLanguage, UDisplayContext capitalization,
                                    UDisplayContext length, UErrorCode* status);

// The UTF-8 form of `length` UTF-16 code units; unpaired surrogates become
// U+FFFD.
std::string utf8FromUtf16(const UChar* units, int32_t length);

}  // namespace tongwell::internal

#endif  // TONGWELL_NAMES_DISPLAYNAMESUPPORT_H_
