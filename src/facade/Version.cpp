// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "tongwell/Version.h"

#include "tongwell/VersionMacros.h"

// 74 and 0 pasted into the literal 74.0, so that the number is exact.
#define TONGWELL_DECIMAL_(major, minor) major##.##minor
#define TONGWELL_DECIMAL(major, minor) TONGWELL_DECIMAL_(major, minor)
#define TONGWELL_STRING_(value) #value
#define TONGWELL_STRING(value) TONGWELL_STRING_(value)

const double TongwellVersionNumber = TONGWELL_DECIMAL(TONGWELL_VERSION_MAJOR, TONGWELL_VERSION_MINOR);
const unsigned char TongwellVersionString[] =
    "@(#)PROGRAM:Tongwell  PROJECT:Tongwell-" TONGWELL_STRING(TONGWELL_VERSION_MAJOR) "\n";
