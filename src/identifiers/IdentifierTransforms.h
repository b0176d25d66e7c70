// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Base languages, likely scripts, region replacement and locale equivalence,
// all built on likely-subtag expansion.
#ifndef TONGWELL_IDENTIFIERS_IDENTIFIERTRANSFORMS_H_
#define TONGWELL_IDENTIFIERS_IDENTIFIERTRANSFORMS_H_

#include "tongwell/Locale.h"
#include "tongwell/types.h"

namespace tongwell::internal {

// The language with its likely script and without its region, in key form
// (en-US -> "en", zh-TW -> "zh-Hant"). A bare language or an empty string
// comes back as written; absent for absent.
OptionalString baseLanguageFromLanguage(StringArg language);

// The likely script of the language ("Latn" for "en"); absent when there is
// none or the language is empty or absent.
OptionalString scriptCodeFromLanguage(StringArg language);

// The base language with `region` in place of its own (en-GB, US -> "en-US").
// The language as written when it or the region is empty or absent, and
// when the language is not a readable identifier.
OptionalString languageFromLanguage(StringArg language, StringArg region);

// Whether the two locales expand to the same likely subtags.
bool isEquivalentTo(const Locale& receiver, const Locale& other);

}  // namespace tongwell::internal

#endif  // TONGWELL_IDENTIFIERS_IDENTIFIERTRANSFORMS_H_
