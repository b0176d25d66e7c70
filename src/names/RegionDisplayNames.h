// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Region display names: the names engine's Standard region names (ICU's) in a display language,
// with a capitalization context and a full or short length. There is no
// override table. The region code reaches ICU exactly as the caller wrote it
// (only the display language is normalized), and whenever ICU gives no usable
// name the caller gets its own region string back. The public entry points
// are TongwellExtensions::displayNameForRegion and
// TongwellExtensions::localizedStringForRegion.
#ifndef TONGWELL_NAMES_REGIONDISPLAYNAMES_H_
#define TONGWELL_NAMES_REGIONDISPLAYNAMES_H_

#include <unicode/udisplaycontext.h>
#include <unicode/uldnames.h>

#include <cstdint>

#include "names/NamesEngine.h"
#include "tongwell/Codes.h"
#include "tongwell/Locale.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The ICU capitalization context for a region name: list or menu for 3,
// beginning of sentence for 4, middle of sentence for 5 and no adjustment
// for every other value (unlike language names, which treat those as the
// middle of a sentence).
UDisplayContext regionCapitalizationContext(DisplayNameContext context);

// The name of `region` in `displayLanguage`, short or full. Returns `region`
// exactly as passed when ICU reports an error, the name is kRegionNameLimit
// units or longer, or either argument holds bytes that ICU's char* API
// cannot take; absent for an absent region. With no display language to be
// found, ICU names the region in its default locale.
OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage, DisplayNameContext context,
                                    bool isShort);

// The locale-level forms: the receiver only decides the display language
// of localizedStringForRegion.
OptionalString displayNameForRegion(const Locale& receiver, StringArg region, StringArg displayLanguage,
                                    DisplayNameContext context, bool isShort);
OptionalString localizedStringForRegion(const Locale& receiver, StringArg region, DisplayNameContext context,
                                        bool isShort);

// The same with `source` in place of ICU's region-name call.
OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage, DisplayNameContext context,
                                    bool isShort, RegionNameSource source);

}  // namespace tongwell::internal

#endif  // TONGWELL_NAMES_REGIONDISPLAYNAMES_H_
