// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The library's exported language constants and its resource bundle.
#ifndef TONGWELL_LQUTILITIES_H_
#define TONGWELL_LQUTILITIES_H_

#include <string_view>

#include "tongwell/Bundle.h"
#include "tongwell/export.h"

/// The language the library falls back on when the user has stored no
/// language list: "en-US". Like the version symbols, the exported constants
/// stand outside the library's namespace.
TONGWELL_API extern const std::string_view LQBackstopLanguage;

/// The same backstop as a locale identifier: "en_US".
TONGWELL_API extern const std::string_view LQBackstopLocale;

namespace tongwell {

/// Small utilities: the library's own resource bundle.
class TONGWELL_API LQUtilities {
 public:
  /// The library's own resource bundle (its installed resource directory).
  static Bundle bundle();
};

}  // namespace tongwell

#endif  // TONGWELL_LQUTILITIES_H_
