// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support: installs a platform replacement for the lifetime of a scope.
#ifndef TONGWELL_TESTS_SUPPORT_SCOPEDSERVICES_H_
#define TONGWELL_TESTS_SUPPORT_SCOPEDSERVICES_H_

#include "platform/Services.h"

namespace tongwell::testing {

// Installs `replacement` on construction and restores the real platform on
// destruction. Derive a fake from PassThroughServices and override only the
// answers a test pins; the rest stay real.
class ScopedServices {
 public:
  explicit ScopedServices(const platform::Services& replacement) { platform::setServices(&replacement); }
  ~ScopedServices() { platform::setServices(nullptr); }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;
};

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_SUPPORT_SCOPEDSERVICES_H_
