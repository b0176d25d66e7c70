// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// ICU's internationalisation library (collation, calendars, formatting,
// numbering systems, regions), loaded at its first use rather than linked.
// Linked, it costs every start of every program: built to be bound at load,
// it has the loader resolve its 1,664 symbol references first (900,000
// instructions, 0.4 to 0.6 ms), although Tongwell calls only the functions
// below and most commands none of them.
//
// Each function is called through icuI18n(), as ICU names it:
//   icuI18n().uregion_getRegionFromCode(code, &status)
// When the library or one of the functions cannot be loaded, every function
// is a stand-in that sets a failure in its UErrorCode (if it takes one) and
// returns null, zero or false, so that each caller answers as for any ICU
// failure.
#ifndef TONGWELL_PLATFORM_ICUI18N_H_
#define TONGWELL_PLATFORM_ICUI18N_H_

#include <unicode/ucal.h>
#include <unicode/ucol.h>
#include <unicode/udatpg.h>
#include <unicode/unum.h>
#include <unicode/unumsys.h>
#include <unicode/uregion.h>

// The functions of the library that Tongwell calls.
// clang-format off
#define TONGWELL_ICU_I18N_FUNCTIONS(X)                                                \
  X(ucal_getKeywordValuesForLocale)                                                   \
  X(ucol_open) X(ucol_strcollUTF8) X(ucol_close)                                      \
  X(udatpg_open) X(udatpg_getBestPattern) X(udatpg_close)                             \
  X(unum_open) X(unum_setAttribute) X(unum_formatInt64) X(unum_close)                 \
  X(unumsys_open) X(unumsys_openAvailableNames) X(unumsys_getName)                    \
  X(unumsys_isAlgorithmic) X(unumsys_getRadix) X(unumsys_close)                       \
  X(uregion_getRegionFromCode) X(uregion_getAvailable) X(uregion_getRegionCode)       \
  X(uregion_getContainingRegion) X(uregion_getContainingRegionOfType)
// clang-format on

namespace tongwell::platform {

// The functions, each with the signature of its ICU declaration. (The
// members' names are renamed by ICU's headers as the functions are.)
struct IcuI18n {
#define TONGWELL_ICU_I18N_MEMBER(function) decltype(&::function) function;
  TONGWELL_ICU_I18N_FUNCTIONS(TONGWELL_ICU_I18N_MEMBER)
#undef TONGWELL_ICU_I18N_MEMBER
  // Whether the functions are ICU's, not the stand-ins.
  bool loaded;
};

// The file name of the library of the ICU version Tongwell is built with,
// "libicui18n.so.72" for ICU 72.
const char* icuI18nFileName() noexcept;

// The functions of the library `fileName` (opened with dlopen); the
// stand-ins when it cannot be opened or lacks one of them.
IcuI18n loadIcuI18n(const char* fileName) noexcept;

// The functions of the ICU library, loaded once, at the first call, by any
// thread.
const IcuI18n& icuI18n() noexcept;

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_ICUI18N_H_
