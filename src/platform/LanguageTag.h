// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A language identifier parsed once: ICU's locale for it, from which its
// subtags and hyphen form are read as written (nothing is inferred). Code
// that needs a subtag reads it from this value instead of parsing the text
// again.
#ifndef TONGWELL_PLATFORM_LANGUAGETAG_H_
#define TONGWELL_PLATFORM_LANGUAGETAG_H_

#include <unicode/locid.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tongwell::platform {

class LanguageTag {
 public:
  // The identifier in either separator form ("zh-Hant-TW", "zh_Hant_TW",
  // "en-US-u-nu-arab", "en_US@numbers=arab"), parsed as
  // icuIdentifier parses it. Absent for text that isIcuIdentifier
  // refuses (empty, overlong, non-ASCII, empty subtags) and for text that is
  // not a well-formed tag.
  static std::optional<LanguageTag> parse(std::string_view identifier);

  // ICU's locale; its name is ICU's underscore form ("en_US@numbers=arab").
  const icu::Locale& locale() const { return known_ != nullptr ? *known_ : *parsed_; }

  // The subtags without keywords, joined by "-": "und" for an unwritten
  // language, no empty region slot ("ca-Latn-VALENCIA"), ICU's case.
  std::string hyphenForm() const;

  // The language subtag in lower case; "und" when written so, though ICU
  // leaves it out; empty when no language is written ("_US").
  std::string_view language() const;
  // The script ("Hant"); absent when none is written.
  std::optional<std::string_view> script() const { return written(locale().getScript()); }
  // The region ("TW", "419"); absent when none is written.
  std::optional<std::string_view> region() const { return written(locale().getCountry()); }
  // The variants as ICU writes them, joined by "_" ("VALENCIA"); absent when none.
  std::optional<std::string_view> variant() const { return written(locale().getVariant()); }
  // The variants one by one; empty when none is written.
  std::vector<std::string_view> variants() const;
  // The keywords ("numbers" -> "arab"), from "@" keywords or a "-u-" extension.
  std::map<std::string, std::string> keywords() const;

 private:
  LanguageTag(const icu::Locale* known, std::optional<icu::Locale> parsed, bool writesUndetermined)
      : known_(known), parsed_(std::move(parsed)), writesUndetermined_(writesUndetermined) {}

  static std::optional<std::string_view> written(const char* part);

  // A locale the process keeps parsed, or else the one parsed here.
  const icu::Locale* known_ = nullptr;
  std::optional<icu::Locale> parsed_;
  bool writesUndetermined_ = false;
};

// The region written in `identifier` ("TW" for "zh_Hant_TW"); absent when
// none is written or the identifier does not parse.
std::optional<std::string> writtenRegion(std::string_view identifier);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_LANGUAGETAG_H_
