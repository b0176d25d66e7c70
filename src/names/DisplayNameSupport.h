// What language and region display names share: resolving the display
// language, guarding text on its way to ICU's char* API, owning an ICU
// display-names handle kept for reuse, and reading ICU's UTF-16
// answers back as UTF-8.
#ifndef TONGWELL_NAMES_DISPLAYNAMESUPPORT_H_
#define TONGWELL_NAMES_DISPLAYNAMESUPPORT_H_

#include <unicode/udisplaycontext.h>
#include <unicode/uldnames.h>
#include <unicode/utypes.h>

#include <cstddef>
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

// A shared ICU display-names object; null when ICU could not open one.
using DisplayNamesHandle = std::shared_ptr<const ULocaleDisplayNames>;

// ICU display names for `displayLanguage` with the context list
// {standard names, `capitalization`, `length`}. An absent display language
// asks for ICU's default locale. `status` is ICU's, as the caller set it,
// and receives what opening the object gave. An object made only from ICU's
// data and these arguments never changes, so the last kKeptDisplayNames
// distinct ones opened are kept and shared (the object is safe to use from
// several threads at once).
DisplayNamesHandle openDisplayNames(const OptionalString& displayLanguage, UDisplayContext capitalization,
                                    UDisplayContext length, UErrorCode* status);

// How many display-names objects are kept.
inline constexpr size_t kKeptDisplayNames = 16;

// The UTF-8 form of `length` UTF-16 code units; unpaired surrogates become
// U+FFFD.
std::string utf8FromUtf16(const UChar* units, int32_t length);

}  // namespace tongwell::internal

#endif  // TONGWELL_NAMES_DISPLAYNAMESUPPORT_H_
