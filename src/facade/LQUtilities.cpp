// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The backstop constants and the library's own bundle.
#include "tongwell/LQUtilities.h"

#include "platform/PreferenceKeys.h"
#include "platform/Services.h"

const std::string_view LQBackstopLanguage = tongwell::platform::kBackstopLanguage;
const std::string_view LQBackstopLocale = tongwell::platform::kBackstopLocale;

namespace tongwell {

Bundle LQUtilities::bundle() { return platform::services().libraryBundle(); }

}  // namespace tongwell
