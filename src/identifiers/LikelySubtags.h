// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Likely-subtag expansion and minimization through ICU, and parent locales
// through the platform.
//
// Every answer is read from a buffer of ICU's full locale-name capacity (157
// bytes with the terminating NUL). An answer that does not fit counts as a
// failure, never as a shortened identifier; so does text that ICU's char*
// functions cannot take (non-ASCII bytes, embedded NULs, 157 bytes or more).
#ifndef TONGWELL_IDENTIFIERS_LIKELYSUBTAGS_H_
#define TONGWELL_IDENTIFIERS_LIKELYSUBTAGS_H_

#include <string>
#include <string_view>

#include "platform/Services.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The capacity of every identifier buffer of this component, NUL included:
// the platform's, which is ICU's full locale-name capacity.
inline constexpr int kLikelySubtagsCapacity = platform::kIdentifierCapacity;

// The identifier expanded by its likely subtags, in underscore form
// (en -> "en_Latn_US", zh-TW -> "zh_Hant_TW"). The argument unchanged when
// ICU fails; absent for an absent argument, which never reaches ICU.
OptionalString addLikelySubtagsForLocaleIdentifier(StringArg identifier);

// The identifier without its likely subtags, but always with the region it
// was given (en_Latn_US -> "en_US", sr_Latn_RS -> "sr_Latn_RS"). The minimized
// form falls back to the argument when ICU fails; absent for absent.
OptionalString minimizeSubtagsForLocaleIdentifier(StringArg identifier);

// The script subtag written in an identifier ("Hant" for "zh_Hant_TW");
// absent when none is written or the text may not reach ICU.
OptionalString writtenScriptOfIdentifier(std::string_view identifier);

// The parent of an identifier in hyphen form (en-AU -> "en-001", nb -> "no").
// "root" when the platform reports a failure, when the parent equals the
// argument, and for an absent argument.
std::string parentLocaleIdentifierForIdentifier(StringArg identifier);

}  // namespace tongwell::internal

#endif  // TONGWELL_IDENTIFIERS_LIKELYSUBTAGS_H_
