// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Bringing caller text to ICU: the checks that keep non-invariant bytes away
// from ICU's char* locale functions, and the parse of an identifier in either
// separator form into ICU's underscore form.
#ifndef TONGWELL_PLATFORM_ICUIDENTIFIER_H_
#define TONGWELL_PLATFORM_ICUIDENTIFIER_H_

#include <unicode/locid.h>

#include <optional>
#include <string>
#include <string_view>

namespace tongwell::platform {

// The ICU identifier ("en_US@numbers=arab") for an identifier in underscore
// or hyphen form, keywords and BCP 47 extensions included. The text must
// pass isIcuIdentifier, and the part before any "@" must then be a
// well-formed BCP 47 tag once "_" is read as "-" ("en_US", "zh-Hant-TW",
// "en-US-u-nu-arab", ICU's own "ca_Latn__VALENCIA"; not "en-", "12",
// "de__PHONEBOOK"). Keywords with an empty value are dropped. Absent for
// anything else. Nothing is inferred: "fr" stays "fr".
std::optional<std::string> icuIdentifier(std::string_view identifier);

// The ICU locale for icuIdentifier(identifier); absent where that is.
std::optional<icu::Locale> icuLocale(std::string_view identifier);

// icuLocale(identifier) parsed, without first looking among the kept locales:
// for a caller that has just found knownLocale(identifier) null.
std::optional<icu::Locale> parsedLocale(std::string_view identifier);

// The locale that icuLocale gives for `identifier` when the process keeps it
// parsed: ICU's available locales, their likely-subtag expansions and the
// language and script of those ("fr", "fr_Latn_FR", "fr_Latn"), and "zxx",
// written in either separator form without keywords. Null for any other
// identifier. Each locale is parsed at its first lookup, never changes and
// lives as long as the process.
const icu::Locale* knownLocale(std::string_view identifier);

// Whether the identifier's first subtag is "und" (any case): a written
// language, though ICU names it by leaving the language empty ("_US").
bool writesUndeterminedLanguage(std::string_view identifier);

// An ICU name with the "und" its identifier wrote put back in the empty
// language slot ("_US" -> "und_US", "" -> "und"); other names unchanged.
std::string withWrittenLanguage(std::string name, std::string_view identifier);

// `text` with every `from` replaced by `to`.
std::string replaceAll(std::string text, char from, char to);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_ICUIDENTIFIER_H_
