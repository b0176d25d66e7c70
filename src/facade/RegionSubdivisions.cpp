// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The subdivision list of the public API, forwarding to the regions layer,
// whose table keys are upper case.
#include "tongwell/RegionSubdivisions.h"

#include "facade/Guarded.h"
#include "platform/Ascii.h"
#include "regions/Subdivisions.h"

namespace tongwell {

std::vector<std::string> regionSubdivisions(std::string_view region) noexcept {
  return internal::guarded(
      [&] { return internal::subdivisionsOfRegion(platform::ascii::upperCased(region)); });
}

}  // namespace tongwell
