// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The library's version symbols, with C linkage, and the version macros of
/// the headers (tongwell/VersionMacros.h) for checks at compile time.
#ifndef TONGWELL_VERSION_H_
#define TONGWELL_VERSION_H_

#include "tongwell/VersionMacros.h"
#include "tongwell/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/// The version number of the library loaded at run time, as a double
/// (74.0 for release 74.0); compare TONGWELL_VERSION_MAJOR and _MINOR.
TONGWELL_API extern const double TongwellVersionNumber;

/// The NUL-terminated version string, ending in a line feed.
TONGWELL_API extern const unsigned char TongwellVersionString[];

#ifdef __cplusplus
}
#endif

#endif  // TONGWELL_VERSION_H_
