// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The language names of the public API, forwarding to the names layer.
#include "tongwell/DisplayNames.h"

#include "facade/Guarded.h"
#include "names/LanguageDisplayNames.h"

namespace tongwell {

std::string languageDisplayName(std::string_view language, std::string_view displayLanguage,
                                DisplayNameContext context, DisplayNameLength length) noexcept {
  return internal::guarded([&] {
    return internal::displayNameForLanguage(language, displayLanguage, context, length)
        .value_or(std::string());
  });
}

}  // namespace tongwell
