/// @file
/// The library's version symbols, with C linkage.
#ifndef TONGWELL_VERSION_H_
#define TONGWELL_VERSION_H_

#include "tongwell/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/// The library's version number: the double 74.0.
TONGWELL_API extern const double TongwellVersionNumber;

/// The NUL-terminated version string, ending in a line feed.
TONGWELL_API extern const unsigned char TongwellVersionString[];

#ifdef __cplusplus
}
#endif

#endif  // TONGWELL_VERSION_H_
