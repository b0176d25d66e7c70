// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The device's lists of the public API, forwarding to the languages and
// regions layers.
#include "tongwell/DeviceLanguages.h"

#include "facade/Guarded.h"
#include "languages/SystemLanguages.h"
#include "regions/RegionLanguages.h"

namespace tongwell {

std::vector<std::string> globalPreferredLanguages() noexcept {
  return internal::guarded([] { return internal::globalPreferredLanguages(); });
}

std::vector<std::string> deviceLanguages() noexcept {
  return internal::guarded([] { return internal::deviceLanguages(); });
}

std::vector<std::string> keyboardLanguages() noexcept {
  return internal::guarded([] { return internal::supportedKeyboardLanguages(); });
}

}  // namespace tongwell
