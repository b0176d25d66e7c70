// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The one rule for which caller text may reach ICU's char* API.
//
// ICU's char* locale functions trust their input: they expect invariant
// ASCII, stop at an embedded NUL, quietly skip what they cannot parse
// (uloc_forLanguageTag reports success after the first ill-formed subtag)
// and, on some malformed identifiers, misbehave outright. So every layer asks
// this rule before text reaches ICU, and text it refuses gets the calling
// operation's documented fallback instead. The rule admits every form the
// library itself writes (hyphen or underscore form, ICU's "_US" for "und_US"
// and "ca_Latn__VALENCIA" with an empty region slot before a variant) and
// nothing with spaces, empty subtags or characters outside the tag alphabet.
#ifndef TONGWELL_PLATFORM_ICUTEXT_H_
#define TONGWELL_PLATFORM_ICUTEXT_H_

#include <string_view>

namespace tongwell::platform {

// Whether `identifier` may reach ICU as a locale identifier: shorter than an
// identifier buffer; subtags of one to eight ASCII letters or digits joined
// by "-" or "_" (an empty first subtag and one empty region slot before a
// variant, "__", as ICU writes them); then optionally "@" and keywords
// "key=value;key=value" as isIcuKeywordKey and isIcuKeywordValue admit, a
// value possibly empty. False for the empty string.
bool isIcuIdentifier(std::string_view identifier);

// Whether `text` may reach ICU as a resource key or other invariant text
// that is not an identifier: non-empty, shorter than an identifier buffer,
// visible ASCII only (no NUL, space, control or non-ASCII byte).
bool isIcuInvariantText(std::string_view text);

// Whether `code` may reach ICU as a single code (a region "US" or "419", a
// numbering system "arab"): one to eight ASCII letters or digits.
bool isIcuCode(std::string_view code);

// Whether `key` may name a keyword ("numbers"): one or more ASCII letters or digits.
bool isIcuKeywordKey(std::string_view key);

// Whether `value` may be a keyword's value ("arab", "gregorian", "Etc/GMT+1"):
// one or more ASCII letters, digits, "-", "_", "/" or "+".
bool isIcuKeywordValue(std::string_view value);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_ICUTEXT_H_
