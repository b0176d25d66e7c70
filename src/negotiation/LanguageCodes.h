// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The other ISO 639 codes of a language: its three-letter code and the
// bibliographic and other three-letter codes that ICU's alias data replaces
// with it ("de" -> "deu", "ger"), and the deprecated two-letter codes that
// it replaces ("tl" -> "fil").
#ifndef TONGWELL_NEGOTIATION_LANGUAGECODES_H_
#define TONGWELL_NEGOTIATION_LANGUAGECODES_H_

#include <string>
#include <string_view>
#include <vector>

namespace tongwell::internal {

// The three-letter codes of a bare language code, ISO 639-2/T (or 639-3)
// first; empty for a code ICU does not know.
std::vector<std::string> alternateLanguageCodes(std::string_view language);

// The two-letter codes that ICU's alias data replaces with `identifier`,
// written with hyphens ("tl" for "fil", "sh" for "sr-Latn"); empty for most.
std::vector<std::string> replacedTwoLetterCodes(std::string_view identifier);

}  // namespace tongwell::internal

#endif  // TONGWELL_NEGOTIATION_LANGUAGECODES_H_
