// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language display names: the library's override tables first (the Marigold
// edition's, on devices that report the "marigold" capability, then the
// general one), then ICU's locale display names with a capitalization and a
// display-length context.
//
// Override names come back exactly as stored, whatever the context and
// length; those two shape ICU's names only. When nothing can name a
// language, the caller gets back the string it passed, not its normalized
// form. The public entry points are TongwellExtensions::displayNameForLanguage
// and TongwellExtensions::localizedStringForLanguage.
#ifndef TONGWELL_NAMES_LANGUAGEDISPLAYNAMES_H_
#define TONGWELL_NAMES_LANGUAGEDISPLAYNAMES_H_

#include <unicode/udisplaycontext.h>
#include <unicode/uldnames.h>

#include <cstdint>

#include "names/NamesEngine.h"
#include "tongwell/Codes.h"
#include "tongwell/Locale.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The capacity, in UTF-16 code units, of the buffer that receives an ICU
// language name. A name that fills it exactly is accepted; a longer one is not.
inline constexpr int32_t kLanguageNameCapacity = 128;

// The ICU capitalization context for a language name: list or menu for 3,
// beginning of sentence for 4, middle of sentence for every other value.
UDisplayContext languageCapitalizationContext(DisplayNameContext context);

// The ICU display-length context: short for 1, display-length value 2 (514,
// which ICU itself does not define) for 2, full for every other value.
UDisplayContext languageDisplayLength(DisplayNameLength length);

// The name of `language` in `displayLanguage`. Returns `language` exactly as
// passed when nothing names it (ICU only echoes the normalized identifier);
// absent when `language` is absent.
OptionalString displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                      DisplayNameContext context, DisplayNameLength length);

// The public forms: the name in `displayLanguage` at full length, and the
// locale-level forms, which name the language in the receiver's language.
OptionalString displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                      DisplayNameContext context);
OptionalString displayNameForLanguage(const Locale& receiver, StringArg language, StringArg displayLanguage,
                                      DisplayNameContext context);
OptionalString localizedStringForLanguage(const Locale& receiver, StringArg language,
                                          DisplayNameContext context, DisplayNameLength length);
OptionalString localizedStringForLanguage(const Locale& receiver, StringArg language,
                                          DisplayNameContext context);

// The name of an already normalized identifier, asking the platform on every
// call whether the device has the "marigold" capability. Returns
// `normalizedLanguage` itself when nothing names it; absent when it is absent.
OptionalString displayNameForNormalizedLanguage(StringArg normalizedLanguage, DisplayNameContext context,
                                                StringArg displayLanguage, DisplayNameLength length);

// The lookup itself, by the Standard-style engine: the Marigold table when
// `isMarigold`, the general table, then ICU. With no display language to be found (an empty argument and no
// localization of the host application) the tables are skipped and ICU names
// the language in its default locale.
OptionalString displayNameForNormalizedLanguage(StringArg normalizedLanguage, DisplayNameContext context,
                                                StringArg displayLanguage, DisplayNameLength length,
                                                bool isMarigold);

// The Picker-style engine of a display language that resolvedDisplayLanguage
// gave, reading the Marigold table first on devices with that capability.
NamesEngineHandle pickerNamesEngine(const OptionalString& displayLanguage);

// ICU's name of `language` through an open display-names handle, which
// already carries the capitalization and length. Absent when the handle or
// the language is absent, when ICU reports an error, when the name is longer
// than kLanguageNameCapacity, or when the language holds bytes that ICU's
// char* API cannot take.
OptionalString icuDisplayNameForLanguage(StringArg language, const ULocaleDisplayNames* handle);

}  // namespace tongwell::internal

#endif  // TONGWELL_NAMES_LANGUAGEDISPLAYNAMES_H_
