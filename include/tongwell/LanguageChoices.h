// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Names for a picker: the entries of a language menu in a display
/// language's own order, a search of languages by code or name, and the
/// names of a region's subdivisions.
///
/// Every name comes from the names that displayNameForLanguage and
/// displayNameForRegion give, the library's name tables first. A picker's
/// names differ from those on purpose in three ways only: they are ICU's
/// dialect names ("British English" rather than "English (United
/// Kingdom)"), capitalized as an item of a menu, and entries of one list
/// that would read the same get what tells them apart.
///
/// These are free functions; none throws, and each returns a new value. An
/// allocation failure gives the empty value: an empty list, or absent. An
/// empty display language means the host application's first localization.
#ifndef TONGWELL_LANGUAGECHOICES_H_
#define TONGWELL_LANGUAGECHOICES_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tongwell/export.h"

namespace tongwell {

/// One entry of a language picker.
struct LanguageChoice {
  std::string code;  ///< the identifier as given
  std::string name;  ///< the name in the display language, unique in its list
  /// The name in the language itself; the name in the display language
  /// where neither the name tables nor ICU's data of the language name it.
  std::string endonym;
  /// No data names the language: `name` (and `endonym`) is only the code.
  bool codeOnly = false;
  /// Equal when every field is.
  friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
};

/// The picker entries of `languages` (repeats left out), sorted by their
/// names in the display language's collation ("Österreichisches Deutsch"
/// under O in German). Names that two entries share get the region, script
/// or, failing both, the code that tells them apart: "Chinesisch (Taiwan)".
TONGWELL_API std::vector<LanguageChoice> languageChoices(std::span<const std::string> languages,
                                                         std::string_view displayLanguage) noexcept;

/// languageChoices of every supported language.
TONGWELL_API std::vector<LanguageChoice> languageChoices(std::string_view displayLanguage) noexcept;

/// The languages (ISO 639 languages and the supported languages) that
/// `query` finds, best first: by code (ISO 639-1, 639-2/B and /T, 639-3:
/// "de", "ger", "deu"; a deprecated code or its name finds the current code:
/// "tl" and "Tagalog" find "fil") or by name in the display language, in
/// English or in the language itself, ignoring case and accents. A code or a
/// whole name ranks first, then a whole word of a name, then a name and then
/// a word that starts with the query; within a rank, languages that more
/// people use come first. The name that the library gives a language with a
/// region or script, in one of those languages ("English (Canada)",
/// "Deutsch (Österreich)"), finds that identifier before all others. Empty
/// for a query with no letter or digit.
TONGWELL_API std::vector<std::string> findLanguages(std::string_view query,
                                                    std::string_view displayLanguage) noexcept;

/// The name of subdivision `subdivision` ("KA", any case) of region `region`
/// ("IN") in the display language. Absent when ICU has no name for it (ICU 72
/// has none), when `region` is not two letters or three digits, or when
/// `subdivision` is not one to four letters or digits.
TONGWELL_API std::optional<std::string> subdivisionName(std::string_view region, std::string_view subdivision,
                                                        std::string_view displayLanguage) noexcept;

}  // namespace tongwell

#endif  // TONGWELL_LANGUAGECHOICES_H_
