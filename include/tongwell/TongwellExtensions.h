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

  // ---- Minimized language lists -----------------------------------------

  // ---- System and device languages --------------------------------------

  // ---- Localized strings in the device language -------------------------

  // ---- Language matching -------------------------------------------------

  // ---- Related languages ---------------------------------------------------

  // ---- Region languages ----------------------------------------------------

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
