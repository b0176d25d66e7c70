// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// The class-level and locale-level operations of the library.
///
/// Every operation is a static member of TongwellExtensions, runs on the
/// caller's thread, never throws and returns a new value. Locale-level
/// operations take their receiver locale as the first argument. A failure
/// becomes the fallback named in each declaration's comment, except that an
/// allocation failure inside an operation returns its empty value (absent,
/// empty, false or 0).
#ifndef TONGWELL_TONGWELLEXTENSIONS_H_
#define TONGWELL_TONGWELLEXTENSIONS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tongwell/Bundle.h"
#include "tongwell/Codes.h"
#include "tongwell/Locale.h"
#include "tongwell/export.h"
#include "tongwell/types.h"

namespace tongwell {

/// The library's class-level and locale-level operations, as static members.
class TONGWELL_API TongwellExtensions {
 public:
  TongwellExtensions() = delete;

  // ---- Supported languages and identifier normalization ----------------

  /// The identifiers of every language that the library supports (438 of
  /// them, such as "en", "en-US", "zh-Hant-TW"). Never empty.
  static StringSet supportedLanguages() noexcept;

  /// A short sample of the language's script ("A", "Б", "あア児竃"). Absent when
  /// the argument is absent or neither it nor its canonical form is supported.
  static OptionalString exemplarForLanguage(StringArg language) noexcept;

  // ---- Likely subtags and identifier transforms -------------------------

  /// The language and likely script of an identifier without its region, in
  /// the library's key form (zh-TW -> "zh-Hant", ace-ID -> "ace"). An
  /// argument with neither region nor script ("en"), an empty one and an
  /// absent one come back unchanged.
  static OptionalString baseLanguageFromLanguage(StringArg language) noexcept;

  /// The four-letter script of the identifier after likely-subtag expansion
  /// ("Latn", "Hant"); absent when the argument is absent or has none.
  static OptionalString scriptCodeFromLanguage(StringArg language) noexcept;

  /// The base language of `language` with `region`, in the library's key
  /// form; `language` unchanged when either argument is absent or empty.
  static OptionalString languageFromLanguage(StringArg language, StringArg region) noexcept;

  /// Whether the two locales expand to the same likely-subtag form.
  static bool isEquivalentTo(const Locale& receiver, const Locale& other) noexcept;

  // ---- Minimized language lists -----------------------------------------

  /// The user's languages reduced to at most four entries of the library's
  /// minimized-language vocabulary and their base languages: the best entry
  /// for the list, then the best entry for the device language that serves
  /// the list. Empty for an empty or absent list. When no reduction can be
  /// made, a fault-level message is logged and the list is returned without
  /// duplicates.
  static StringList minimizedLanguagesFromLanguages(const OptionalStringList& languages) noexcept;

  // ---- System and device languages --------------------------------------

  /// The device language as the platform reports it, unchanged.
  static std::string deviceLanguage() noexcept;

  /// The base languages of the platform's system languages, in their order
  /// and without duplicates. Computed at the first call in the process and
  /// never refreshed; empty when the platform names no system languages.
  static const StringList& baseSystemLanguages() noexcept;

  // ---- Localized strings in the device language -------------------------

  /// The string for `key` in the receiver's localization that best serves the
  /// user's global language list (not the running program's own language).
  /// The chosen localization is remembered per bundle directory, for the 64
  /// bundles used most recently in the process: while a bundle stays among
  /// them, a later change of the list is not seen for it; a bundle forgotten
  /// to make room is chosen for again at its next use. A bundle for which the
  /// platform names no localization (one without any) is read with the
  /// platform's own choice and chosen for again at every call.
  /// Absent when the key is absent or has no string.
  static OptionalString localizedStringInDeviceLanguageForKey(const Bundle& receiver, StringArg key) noexcept;

  // ---- Language matching -------------------------------------------------

  /// The available languages that serve the preferred languages, ordered by
  /// the first preferred language each serves, without duplicates. Absent
  /// lists count as empty; the result is never absent.
  static StringList matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                           const OptionalStringList& preferred) noexcept;

  // ---- Related languages ---------------------------------------------------

  /// The related languages of `language` (hi -> "hi-Latn"), carrying its
  /// region over (hi-IN -> "hi-Latn-IN"). Empty when it has none or is absent.
  static StringList relatedLanguagesForLanguage(StringArg language) noexcept;

  /// Every language of the list and its related languages, without
  /// duplicates. A romanized related language comes just before its language
  /// when the list's first language is in Latin script, and just after it
  /// otherwise; one already in the list stays where it is. Empty for an empty
  /// or absent list.
  static StringList languagesByAddingRelatedLanguagesToLanguages(
      const OptionalStringList& languages) noexcept;

  // ---- Region languages ----------------------------------------------------

  /// The languages used in `region` (or in one of its subdivisions) at the
  /// threshold, narrowed by the filter. Absent when the platform does not know
  /// the region and no filter applies.
  static OptionalStringList languagesForRegion(StringArg region, StringArg subdivision,
                                               RegionLanguageThreshold threshold,
                                               RegionLanguageFilter filter) noexcept;

  // ---- Region catalogue ----------------------------------------------------

  /// The regions in which `language` (used as given, without canonicalization)
  /// reaches the threshold's share, largest share first, without duplicates.
  /// The table's adjustments play no part. Empty when the platform does not
  /// know the language or cannot answer.
  static StringList regionsForLanguage(StringArg language, RegionLanguageThreshold threshold) noexcept;

  /// The two-letter region codes that the library offers: the platform's,
  /// without SY and KP. Built once; every call returns the same set.
  static const StringSet& supportedRegions() noexcept;

  /// The region that stands for a language: the region written in the
  /// identifier, else that of its likely-subtag expansion ("fr" -> "FR").
  /// Absent for English without a region, for an absent argument, and when
  /// neither the identifier nor its expansion names a region.
  static OptionalString exemplarRegionForLanguage(StringArg language) noexcept;

  /// The codes of the continents ("002", "019", ...), in ICU's order.
  static StringList availableContinents() noexcept;

  /// The continent that contains `region` ("US" -> "019"). Absent when ICU has
  /// no region for the code (codes are case-sensitive: "us" finds none) or the
  /// region lies in no continent.
  static OptionalString containingContinentOfRegion(StringArg region) noexcept;

  /// The nearest region that contains `region` ("US" -> "021"). Absent as for
  /// containingContinentOfRegion, and for the world ("001").
  static OptionalString containingRegionOfRegion(StringArg region) noexcept;

  // ---- Country-code top-level domains -------------------------------------

  /// The top-level domains of the receiver's region: its own country-code
  /// domain first, then the others that serve it ("gb", "uk"). With `punycode`
  /// internationalized labels come in their ASCII-compatible form ("xn--...");
  /// a label that cannot be converted stays in Unicode, so the list never
  /// shrinks. Absent when the receiver has no region or none of these.
  static OptionalStringList countryCodeTopLevelDomainsUsingPunycode(const Locale& receiver,
                                                                    bool punycode) noexcept;

  // ---- Language display names ---------------------------------------------

  /// The name of `language` in `displayLanguage` (the host application's
  /// first localization when empty or absent), from the library's override
  /// tables or else ICU, capitalized for `context`. Override names come back
  /// exactly as stored. When nothing names the language, `language` comes
  /// back exactly as passed; absent when it is absent.
  static OptionalString displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                               DisplayNameContext context) noexcept;

  /// The same as the class-level operation; the receiver plays no part.
  static OptionalString displayNameForLanguage(const Locale& receiver, StringArg language,
                                               StringArg displayLanguage,
                                               DisplayNameContext context) noexcept;

  /// The name of `language` in the receiver's language, at the ICU length
  /// that `length` selects; fallbacks as for displayNameForLanguage.
  static OptionalString localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                   DisplayNameContext context,
                                                   DisplayNameLength length) noexcept;

  /// The same with the full length.
  static OptionalString localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                   DisplayNameContext context) noexcept;

  // ---- Region display names -----------------------------------------------

  /// ICU's name of `region` in `displayLanguage` (the host application's
  /// first localization when empty or absent), capitalized for `context`,
  /// short or full. The region code is passed on as written; when ICU gives no
  /// name, or one of 150 UTF-16 code units or more, `region` comes back
  /// exactly as passed (absent when it is absent).
  static OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage,
                                             DisplayNameContext context, bool isShort) noexcept;

  /// The same as the class-level operation; the receiver plays no part.
  static OptionalString displayNameForRegion(const Locale& receiver, StringArg region,
                                             StringArg displayLanguage, DisplayNameContext context,
                                             bool isShort) noexcept;

  /// The name of `region` in the receiver's language; fallbacks as for
  /// displayNameForRegion.
  static OptionalString localizedStringForRegion(const Locale& receiver, StringArg region,
                                                 DisplayNameContext context, bool isShort) noexcept;

  // ---- Numbering systems --------------------------------------------------

  /// The receiver's numbering system by its ICU name ("arab", "latn"). A
  /// "numbers" keyword other than "default" is returned as written, without
  /// resolving it; "latn" when ICU cannot open the locale's default system.
  static std::string numberingSystem(const Locale& receiver) noexcept;

  /// The decimal numbering systems a user could choose for the receiver: its
  /// own "numbers" keyword first (as written), then the default, native,
  /// traditional and financial systems that are decimal and not algorithmic
  /// (only the default for th, zh and yue), without duplicates. Always holds
  /// "latn", at the end when no probe found it.
  static StringList availableNumberingSystems(const Locale& receiver) noexcept;

  /// A sample number written in `numberingSystem` with the receiver's other
  /// settings: 123 when `isShort`, else 1234567890. An absent system formats
  /// with the locale's own default.
  static std::string localizedStringForNumberingSystem(const Locale& receiver, StringArg numberingSystem,
                                                       bool isShort) noexcept;

  // ---- Day-period position ------------------------------------------------

  /// Whether the receiver's hour pattern writes the day period before or
  /// after the hour; DayPeriodPositionNone for a 24-hour cycle or when the
  /// platform has no pattern.
  static DayPeriodPosition positionOfDayPeriodInFormattedTime(const Locale& receiver) noexcept;

  // ---- Language abbreviations ---------------------------------------------

  /// One short abbreviation per language, in order: the language's own entry
  /// ("EN US", "한"), else its base language's, else its upper-cased ISO 639
  /// code, else "". With `minimizeVariants`, "EN US" becomes "EN" wherever no
  /// other entry of the list starts with "EN".
  static StringList abbreviationsForLanguages(const StringList& languages, bool minimizeVariants) noexcept;

  // ---- Spoken languages ---------------------------------------------------

  /// The spoken languages of a written language: those of the closest of a
  /// few special cases ("zh-Hant-TW" -> "cmn-TW", "pt-BR" -> "pt-BR"), else
  /// its language code ("en-US" -> "en"). Empty when the argument is absent
  /// or has no language code.
  static StringList spokenLanguagesForLanguage(StringArg language) noexcept;

  /// The spoken languages of every language, in order and without
  /// duplicates; with `includeLanguagesForRegion`, followed by those of the
  /// languages used in the regions that the languages name.
  static StringList spokenLanguagesForLanguages(const StringList& languages,
                                                bool includeLanguagesForRegion) noexcept;

  /// Every spoken language of the platform's locales. Computed once per
  /// process; the same set on every call.
  static const StringSet& availableSpokenLanguages() noexcept;
};

}  // namespace tongwell

#endif  // TONGWELL_TONGWELLEXTENSIONS_H_
