// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The subdivisions of a region that the region-language table knows.
#ifndef TONGWELL_REGIONS_SUBDIVISIONS_H_
#define TONGWELL_REGIONS_SUBDIVISIONS_H_

#include <string_view>

#include "tongwell/types.h"

namespace tongwell::internal {

// The subdivision codes of `regionCode` (upper case, matched exactly) that
// have languages of their own, without the region prefix ("KA" for IN-KA), in
// ascending byte order. Empty for a region without any.
StringList subdivisionsOfRegion(std::string_view regionCode);

}  // namespace tongwell::internal

#endif  // TONGWELL_REGIONS_SUBDIVISIONS_H_
