// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The languages the library supports and their exemplar strings.
#ifndef TONGWELL_IDENTIFIERS_SUPPORTEDLANGUAGES_H_
#define TONGWELL_IDENTIFIERS_SUPPORTEDLANGUAGES_H_

#include "tongwell/types.h"

namespace tongwell::internal {

// Every key of the supported-language table ("en", "en-US", "zh-Hant-TW").
StringSet supportedLanguages();

// The exemplar of a supported language, tried as given and then in its
// canonical form; absent for an absent or unsupported language.
OptionalString exemplarForLanguage(StringArg language);

}  // namespace tongwell::internal

#endif  // TONGWELL_IDENTIFIERS_SUPPORTEDLANGUAGES_H_
