// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The country-code top-level domains of a locale's region.
#ifndef TONGWELL_REGIONS_TOPLEVELDOMAINS_H_
#define TONGWELL_REGIONS_TOPLEVELDOMAINS_H_

#include "tongwell/Locale.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The domains of the receiver's region, internationalized labels in their
// "xn--" form when `punycode`; absent when the locale has no region or the
// region has no domain.
OptionalStringList countryCodeTopLevelDomainsUsingPunycode(const Locale& receiver, bool punycode);

}  // namespace tongwell::internal

#endif  // TONGWELL_REGIONS_TOPLEVELDOMAINS_H_
