// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Normalization of language identifiers to the form that the library's
// tables use as keys, and the supported-language table behind it.
#ifndef TONGWELL_IDENTIFIERS_NORMALIZATION_H_
#define TONGWELL_IDENTIFIERS_NORMALIZATION_H_

#include <optional>
#include <string_view>

#include "data/LanguageExemplars.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The identifier in the library's key form: a supported language as given,
// else the exception table's answer for the argument or its canonical form,
// else the canonical form. The argument unchanged when it cannot be
// canonicalized; absent only for an absent argument.
OptionalString normalizedLanguageIdentifierFromString(StringArg identifier);

// The supported-language table: language identifier to exemplar string.
data::TableRange<data::LanguageExemplar> languagesToExemplarStrings();

// The exemplar of a supported language, looked up in that table by exact
// key; absent when the identifier is not a key.
std::optional<std::string_view> supportedLanguageExemplar(std::string_view language);

}  // namespace tongwell::internal

#endif  // TONGWELL_IDENTIFIERS_NORMALIZATION_H_
