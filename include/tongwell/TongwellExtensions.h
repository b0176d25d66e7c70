// The class-level and locale-level operations of the library.
//
// Every operation is a static member of TongwellExtensions, runs on the
// caller's thread, never throws and returns a new value. Locale-level
// operations take their receiver locale as the first argument. A failure
// becomes the fallback named in each declaration's comment.
#ifndef TONGWELL_TONGWELLEXTENSIONS_H_
#define TONGWELL_TONGWELLEXTENSIONS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tongwell/Bundle.h"
#include "tongwell/Locale.h"
#include "tongwell/export.h"
#include "tongwell/types.h"

namespace tongwell {

// The strictness of a region-language query; any other value acts as All.
using RegionLanguageThreshold = int64_t;
inline constexpr RegionLanguageThreshold RegionLanguageThresholdAll = 0;      // every share
inline constexpr RegionLanguageThreshold RegionLanguageThresholdMinimum = 1;  // shares of at least 0.05
inline constexpr RegionLanguageThreshold RegionLanguageThresholdPopular = 2;  // shares of at least 0.6

// The filter of a region-language query; any other value acts as None.
using RegionLanguageFilter = int64_t;
inline constexpr RegionLanguageFilter RegionLanguageFilterNone = 0;
inline constexpr RegionLanguageFilter RegionLanguageFilterSystemLanguages = 1;
inline constexpr RegionLanguageFilter RegionLanguageFilterKeyboardLanguages = 2;

class TONGWELL_API TongwellExtensions {
 public:
  TongwellExtensions() = delete;

  // ---- Supported languages and identifier normalization ----------------

  // The identifiers of every language that the library supports (438 of
  // them, such as "en", "en-US", "zh-Hant-TW"). Never empty.
  static StringSet supportedLanguages();

  // A short sample of the language's script ("A", "Б", "あア児竃"). Absent when
  // the argument is absent or neither it nor its canonical form is supported.
  static OptionalString exemplarForLanguage(StringArg language);

  // ---- Likely subtags and identifier transforms -------------------------

  // The language and likely script of an identifier without its region, in
  // the library's key form (zh-TW -> "zh-Hant"). See the definition for the
  // cases that return the argument unchanged; absent for an absent argument.
  static OptionalString baseLanguageFromLanguage(StringArg language);

  // The four-letter script of the identifier after likely-subtag expansion
  // ("Latn", "Hant"); absent when the argument is absent or has none.
  static OptionalString scriptCodeFromLanguage(StringArg language);

  // The base language of `language` with `region`, in the library's key
  // form; `language` unchanged when either argument is absent or empty.
  static OptionalString languageFromLanguage(StringArg language, StringArg region);

  // Whether the two locales expand to the same likely-subtag form.
  static bool isEquivalentTo(const Locale& receiver, const Locale& other);

  // ---- Minimized language lists -----------------------------------------

  // ---- System and device languages --------------------------------------

  // ---- Localized strings in the device language -------------------------

  // ---- Language matching -------------------------------------------------

  // The available languages that serve the preferred languages, ordered by
  // the first preferred language each serves, without duplicates. Absent
  // lists count as empty; the result is never absent.
  static StringList matchedLanguagesFromAvailableLanguages(const OptionalStringList& available,
                                                           const OptionalStringList& preferred);

  // ---- Related languages ---------------------------------------------------

  // ---- Region languages ----------------------------------------------------

  // The languages used in `region` (or in one of its subdivisions) at the
  // threshold, narrowed by the filter. Absent when the platform does not know
  // the region and no filter applies.
  static OptionalStringList languagesForRegion(StringArg region, StringArg subdivision,
                                               RegionLanguageThreshold threshold,
                                               RegionLanguageFilter filter);

  // ---- Region catalogue ----------------------------------------------------

  // ---- Country-code top-level domains -------------------------------------

  // ---- Language display names ---------------------------------------------

  // ---- Region display names -----------------------------------------------

  // ---- Numbering systems --------------------------------------------------

  // ---- Day-period position ------------------------------------------------

  // ---- Language abbreviations ---------------------------------------------

  // ---- Spoken languages ---------------------------------------------------
};

}  // namespace tongwell

#endif  // TONGWELL_TONGWELLEXTENSIONS_H_
