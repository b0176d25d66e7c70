// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "negotiation/PickerNames.h"

#include "identifiers/Normalization.h"
#include "names/LanguageDisplayNames.h"
#include "platform/IcuText.h"

namespace tongwell::internal {

// Names languages, regions and scripts through a names engine: a PickerNames holds the engine of
// one display language, while the endonym functions request the engine of the very language being
// named. Language identifiers as callers write them are normalized first, then handed to the
// variant for normalized ones.
PickerNames::PickerNames(const OptionalString& displayLanguage)
    : engine_(pickerNamesEngine(displayLanguage)) {}

OptionalString PickerNames::name(std::string_view language) const {
  const OptionalString normalized = normalizedLanguageIdentifierFromString(language);
  if (!normalized) return std::nullopt;
  return nameOfNormalized(*normalized);
}

OptionalString PickerNames::nameOfNormalized(std::string_view normalizedLanguage) const {
  return engine_->languageName(normalizedLanguage);
}

// Here and in scriptName the code reaches the engine as given, without the normalization name()
// applies.
OptionalString PickerNames::regionName(std::string_view region) const { return engine_->regionName(region); }

OptionalString PickerNames::scriptName(std::string_view script) const { return engine_->scriptName(script); }

OptionalString endonymOfNormalized(const std::string& normalizedLanguage) {
  // Both checks precede the engine request, so a rejected identifier never becomes a display
  // language.
  if (!platform::isIcuIdentifier(normalizedLanguage) || !mayHaveOwnName(normalizedLanguage))
    return std::nullopt;
  // The identifier serves twice: "de" selects the engine for "de" and is then the language it
  // names.
  return pickerNamesEngine(normalizedLanguage)->ownLanguageName(normalizedLanguage);
}

OptionalString endonym(std::string_view language) {
  // A deprecated code ("iw", "mo") is named as its current one.
  const OptionalString normalized = normalizedLanguageIdentifierFromString(language);
  if (!normalized) return std::nullopt;
  return endonymOfNormalized(*normalized);
}

}  // namespace tongwell::internal
