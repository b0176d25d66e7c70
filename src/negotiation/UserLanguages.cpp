// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The user's effective preferred languages, as the platform reads them.
#include <new>

#include "platform/Services.h"
#include "tongwell/Negotiation.h"

namespace tongwell {

std::vector<std::string> userLanguages() noexcept {
  try {
    return platform::services().userPreferredLanguages();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
