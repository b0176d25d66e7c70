// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Owning handles for ICU's C objects, each closed with its own ICU function.
#ifndef TONGWELL_PLATFORM_ICUHANDLES_H_
#define TONGWELL_PLATFORM_ICUHANDLES_H_

#include <unicode/uenum.h>
#include <unicode/ures.h>

#include <memory>

namespace tongwell::platform {

struct BundleCloser {
  void operator()(UResourceBundle* bundle) const { ures_close(bundle); }
};
// An open resource bundle or resource.
using BundlePtr = std::unique_ptr<UResourceBundle, BundleCloser>;

struct EnumerationCloser {
  void operator()(UEnumeration* enumeration) const { uenum_close(enumeration); }
};
// An open enumeration.
using EnumerationPtr = std::unique_ptr<UEnumeration, EnumerationCloser>;

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_ICUHANDLES_H_
