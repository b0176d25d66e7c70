// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language names as a picker shows them: the names engine's Picker style
// (NamesEngine.h) in one display language, for identifiers as callers write
// them.
#ifndef TONGWELL_NEGOTIATION_PICKERNAMES_H_
#define TONGWELL_NEGOTIATION_PICKERNAMES_H_

#include <unicode/locid.h>

#include <optional>
#include <string>
#include <string_view>

#include "names/NamesEngine.h"

namespace tongwell::internal {

// Picker names in one display language.
class PickerNames {
 public:
  // For a display language that resolvedDisplayLanguage gave; ICU's default
  // locale names what the tables do not where it is absent or unreadable.
  explicit PickerNames(const OptionalString& displayLanguage);

  // The name of `language` (either separator form, normalized first):
  // absent when neither the tables nor ICU name its language subtag.
  OptionalString name(std::string_view language) const;

  // The same for an identifier already normalized.
  OptionalString nameOfNormalized(std::string_view normalizedLanguage) const;

  // The name of a region ("AT") or script ("Hant"); absent when ICU has none.
  OptionalString regionName(std::string_view region) const;
  OptionalString scriptName(std::string_view script) const;

  // The locale whose collation orders the names.
  const icu::Locale& locale() const { return engine_->locale(); }

 private:
  NamesEngineHandle engine_;
};

// The name of `language` in itself ("Deutsch", "Azərbaycanca"): the tables',
// else ICU's where ICU has names in the language itself. Absent otherwise,
// and for an identifier ICU's char* API cannot take.
OptionalString endonym(std::string_view language);

// The same for an identifier already normalized.
OptionalString endonymOfNormalized(const std::string& normalizedLanguage);

}  // namespace tongwell::internal

#endif  // TONGWELL_NEGOTIATION_PICKERNAMES_H_
