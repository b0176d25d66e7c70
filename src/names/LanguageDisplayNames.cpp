// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "names/LanguageDisplayNames.h"

#include <algorithm>
#include <optional>
#include <string>

#include "identifiers/Normalization.h"
#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell {
namespace internal {
namespace {

// A device's capabilities are fixed for the life of the process; the
// platform reads them once.
bool deviceIsMarigold() { return platform::services().fixedDeviceCapability("marigold"); }

}  // namespace

// Values that map to the same ICU context also share one engine, since the result becomes part of
// the key that engines are cached under.
UDisplayContext languageCapitalizationContext(DisplayNameContext context) {
  switch (context) {
    case DisplayNameContextListOrMenu:
      return UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU;
    case DisplayNameContextBeginningOfSentence:
      return UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE;
    default:
      return UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE;
  }
}

UDisplayContext languageDisplayLength(DisplayNameLength length) {
  switch (length) {
    case DisplayNameLengthShort:
      return UDISPCTX_LENGTH_SHORT;
    // The display-length type is 2, so the value is (2 << 8) + 2 = 514, one past
    // UDISPCTX_LENGTH_SHORT (513). Being distinct, it gives narrow names an engine and remembered
    // names of their own.
    case DisplayNameLengthNarrow:
      // Passed on unchanged; what ICU makes of it is ICU's business.
      return static_cast<UDisplayContext>((UDISPCTX_TYPE_DISPLAY_LENGTH << 8) + 2);
    default:
      return UDISPCTX_LENGTH_FULL;
  }
}

OptionalString displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                      DisplayNameContext context, DisplayNameLength length) {
  if (!language) return std::nullopt;
  const OptionalString normalized = normalizedLanguageIdentifierFromString(language);
  // Text that cannot be normalized is handed back without consulting the tables or ICU.
  if (!normalized) return std::string(*language);
  OptionalString name = displayNameForNormalizedLanguage(*normalized, context, displayLanguage, length);
  // Getting the normalized identifier back means that nothing named it: the
  // caller's own spelling is the better answer.
  if (!name || *name == *normalized) return std::string(*language);
  return name;
}

OptionalString displayNameForNormalizedLanguage(StringArg normalizedLanguage, DisplayNameContext context,
                                                StringArg displayLanguage, DisplayNameLength length) {
  // The capability is read here and passed down as a plain flag, so the overload below depends
  // only on its arguments for the choice of tables.
  const bool isMarigold = deviceIsMarigold();
  return displayNameForNormalizedLanguage(normalizedLanguage, context, displayLanguage, length, isMarigold);
}

OptionalString displayNameForNormalizedLanguage(StringArg normalizedLanguage, DisplayNameContext context,
                                                StringArg displayLanguage, DisplayNameLength length,
                                                bool isMarigold) {
  if (!normalizedLanguage) return std::nullopt;
  // The local handle keeps the engine alive for the whole lookup, even if the cache drops it
  // meanwhile.
  const NamesEngineHandle engine = standardNamesEngine(
      displayLanguage, languageCapitalizationContext(context), languageDisplayLength(length), isMarigold);
  OptionalString name = engine->languageName(*normalizedLanguage);
  // The engine gives no name for an empty identifier or an empty answer. Echoing the identifier is
  // the signal displayNameForLanguage compares against to restore the caller's spelling.
  if (!name) return std::string(*normalizedLanguage);
  return name;
}

// The display language is used as given, so the caller resolves it first; an absent one makes the
// engine use ICU's default locale. A Picker engine opens its ICU objects with fixed contexts, and
// the two passed here only enter the cache key and the prefix of remembered names. Keeping them
// constant lets all pickers of one display language and table edition share an engine.
NamesEngineHandle pickerNamesEngine(const OptionalString& displayLanguage) {
  return namesEngine({displayLanguage, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU, UDISPCTX_LENGTH_FULL,
                      NamesStyle::Picker, deviceIsMarigold()});
}

OptionalString icuDisplayNameForLanguage(StringArg language, const ULocaleDisplayNames* handle) {
  if (handle == nullptr || !language || !platform::isIcuIdentifier(*language)) return std::nullopt;
  // ICU reads up to a terminating NUL, which the copy's c_str() provides.
  const std::string identifier(*language);
  UChar buffer[kLanguageNameCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      uldn_localeDisplayName(handle, identifier.c_str(), buffer, kLanguageNameCapacity, &status);
  // A name that fills the buffer exactly comes with a warning, not an error,
  // and is complete; a longer one is an overflow error.
  if (U_FAILURE(status)) return std::nullopt;
  // A name of exactly 128 units leaves no room for a terminator, so the length must travel with
  // the buffer. A length of 0 yields an empty string rather than an absent one;
  // NamesEngine::languageName turns that into absent.
  return utf8FromUtf16(buffer, std::clamp(length, 0, kLanguageNameCapacity));
}

}  // namespace internal

namespace internal {

OptionalString displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                      DisplayNameContext context) {
  return internal::displayNameForLanguage(language, displayLanguage, context, DisplayNameLengthFull);
}

// The receiver only selects this overload; the name depends on the explicit display language
// alone.
OptionalString displayNameForLanguage(const Locale&, StringArg language, StringArg displayLanguage,
                                      DisplayNameContext context) {
  return displayNameForLanguage(language, displayLanguage, context);
}

OptionalString localizedStringForLanguage(const Locale& receiver, StringArg language,
                                          DisplayNameContext context, DisplayNameLength length) {
  // If the receiver's language identifier is empty, resolvedDisplayLanguage falls back to the host
  // application's first localization.
  return internal::displayNameForLanguage(language, receiver.languageIdentifier(), context, length);
}

OptionalString localizedStringForLanguage(const Locale& receiver, StringArg language,
                                          DisplayNameContext context) {
  return localizedStringForLanguage(receiver, language, context, DisplayNameLengthFull);
}

}  // namespace internal
}  // namespace tongwell
