// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The subdivisions of a region that have languages of their own, whose
/// codes TongwellExtensions::languagesForRegion takes as its subdivision.
///
/// A free function; it never throws. An allocation failure gives the empty
/// list.
#ifndef TONGWELL_REGIONSUBDIVISIONS_H_
#define TONGWELL_REGIONSUBDIVISIONS_H_

#include <string>
#include <string_view>
#include <vector>

#include "tongwell/export.h"

namespace tongwell {

/// The subdivision codes of `region` (any letter case) that have languages
/// of their own, without the region prefix ("KA" for IN-KA), in ascending
/// byte order. Empty for a region without any and for an unknown region.
TONGWELL_API std::vector<std::string> regionSubdivisions(std::string_view region) noexcept;

}  // namespace tongwell

#endif  // TONGWELL_REGIONSUBDIVISIONS_H_
