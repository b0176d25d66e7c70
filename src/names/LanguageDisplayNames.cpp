#include "names/LanguageDisplayNames.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/LanguageNameOverrides.h"
#include "data/LanguageNameOverrides_Marigold.h"
#include "identifiers/Normalization.h"
#include "names/DisplayNameSupport.h"
#include "platform/IcuText.h"
#include "platform/Services.h"
#include "tongwell/Locale.h"

namespace tongwell {
namespace internal {
namespace {

using OverrideRow = std::optional<std::span<const data::LanguageNameOverride>>;

// The language subtag of an identifier, absent when none is written.
std::optional<std::string> writtenLanguageCode(const std::string& identifier) {
  std::optional<std::string> code = Locale::localeWithIdentifier(identifier).languageCode();
  if (!code || code->empty()) return std::nullopt;
  return code;
}

// The row's name for a reader of `displayLanguage`, chosen by the platform's
// matcher among the row's display languages. "zxx" goes first so that a
// reader whom no entry serves matches it rather than some other language's
// entry; a match in another language (the matcher's fallback, or "yue-Hant"
// for a "zh-Hant" reader) is refused all the same.
std::optional<std::string> overrideName(const OverrideRow& row, const std::string& displayLanguage) {
  // Without entries the matcher could only answer "zxx".
  if (!row || row->empty()) return std::nullopt;
  std::vector<std::string> candidates{"zxx"};
  for (const data::LanguageNameOverride& entry : *row) candidates.emplace_back(entry.displayLanguage);
  const std::vector<std::string> matches =
      platform::services().preferredLocalizations(candidates, {displayLanguage});
  if (matches.empty()) return std::nullopt;
  const std::string& best = matches.front();
  if (best.empty() || best == "zxx") return std::nullopt;
  const std::optional<std::string> bestCode = writtenLanguageCode(best);
  if (!bestCode || bestCode != writtenLanguageCode(displayLanguage)) return std::nullopt;
  const std::optional<std::string_view> name = data::findLanguageNameOverride(*row, best);
  if (!name) return std::nullopt;
  return std::string(*name);
}

// A device's capabilities are fixed for the life of the process; the
// platform reads them once.
bool deviceIsMarigold() { return platform::services().fixedDeviceCapability("marigold"); }

OptionalString icuName(const std::string& language, const OptionalString& displayLanguage,
                       DisplayNameContext context, DisplayNameLength length) {
  if (displayLanguage && !platform::isIcuIdentifier(*displayLanguage)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // Only the handle tells whether ICU could open display names.
  const DisplayNamesHandle handle = openDisplayNames(displayLanguage, languageCapitalizationContext(context),
                                                     languageDisplayLength(length), &status);
  return icuDisplayNameForLanguage(language, handle.get());
}

}  // namespace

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
  if (!normalized) return std::string(*language);
  OptionalString name = displayNameForNormalizedLanguage(*normalized, context, displayLanguage, length);
  // Getting the normalized identifier back means that nothing named it: the
  // caller's own spelling is the better answer.
  if (!name || *name == *normalized) return std::string(*language);
  return name;
}

OptionalString displayNameForNormalizedLanguage(StringArg normalizedLanguage, DisplayNameContext context,
                                                StringArg displayLanguage, DisplayNameLength length) {
  const bool isMarigold = deviceIsMarigold();
  return displayNameForNormalizedLanguage(normalizedLanguage, context, displayLanguage, length, isMarigold);
}

OptionalString displayNameForNormalizedLanguage(StringArg normalizedLanguage, DisplayNameContext context,
                                                StringArg displayLanguage, DisplayNameLength length,
                                                bool isMarigold) {
  if (!normalizedLanguage) return std::nullopt;
  const std::string language(*normalizedLanguage);
  const OptionalString display = resolvedDisplayLanguage(displayLanguage);
  if (display) {
    if (isMarigold) {
      if (auto name = overrideName(data::findMarigoldLanguageNameOverrides(language), *display)) return name;
    }
    if (auto name = overrideName(data::findLanguageNameOverrides(language), *display)) return name;
  }
  OptionalString name = icuName(language, display, context, length);
  if (!name || name->empty()) return language;
  return name;
}

OptionalString icuDisplayNameForLanguage(StringArg language, const ULocaleDisplayNames* handle) {
  if (handle == nullptr || !language || !platform::isIcuIdentifier(*language)) return std::nullopt;
  const std::string identifier(*language);
  UChar buffer[kLanguageNameCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      uldn_localeDisplayName(handle, identifier.c_str(), buffer, kLanguageNameCapacity, &status);
  // A name that fills the buffer exactly comes with a warning, not an error,
  // and is complete; a longer one is an overflow error.
  if (U_FAILURE(status)) return std::nullopt;
  return utf8FromUtf16(buffer, std::clamp(length, 0, kLanguageNameCapacity));
}

}  // namespace internal

OptionalString internal::displayNameForLanguage(StringArg language, StringArg displayLanguage,
                                                DisplayNameContext context) {
  return internal::displayNameForLanguage(language, displayLanguage, context, DisplayNameLengthFull);
}

OptionalString internal::displayNameForLanguage(const Locale&, StringArg language, StringArg displayLanguage,
                                                DisplayNameContext context) {
  return displayNameForLanguage(language, displayLanguage, context);
}

OptionalString internal::localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                    DisplayNameContext context, DisplayNameLength length) {
  return internal::displayNameForLanguage(language, receiver.languageIdentifier(), context, length);
}

OptionalString internal::localizedStringForLanguage(const Locale& receiver, StringArg language,
                                                    DisplayNameContext context) {
  return localizedStringForLanguage(receiver, language, context, DisplayNameLengthFull);
}

}  // namespace tongwell
