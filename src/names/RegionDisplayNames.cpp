// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "names/RegionDisplayNames.h"

#include <algorithm>
#include <string>

namespace tongwell {
namespace internal {

// Names a region for display by turning the caller's context and length into ICU settings, getting
// the shared engine for them and asking it for the name. The overloads all end in the one that
// takes a `source`, so the fallback to the caller's own region text is decided in one place. The
// locale-level forms differ only in where the display language comes from.
UDisplayContext regionCapitalizationContext(DisplayNameContext context) {
  switch (context) {
    case DisplayNameContextListOrMenu:
      return UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU;
    case DisplayNameContextBeginningOfSentence:
      return UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE;
    case DisplayNameContextMiddleOfSentence:
      return UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE;
    default:
      return UDISPCTX_CAPITALIZATION_NONE;
  }
}

OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage, DisplayNameContext context,
                                    bool isShort) {
  return displayNameForRegion(region, displayLanguage, context, isShort, uldn_regionDisplayName);
}

OptionalString displayNameForRegion(StringArg region, StringArg displayLanguage, DisplayNameContext context,
                                    bool isShort, RegionNameSource source) {
  // Only an absent region stops here; an empty one is still looked up and, if unnamed, comes back
  // as an empty string rather than absent.
  if (!region) return std::nullopt;
  // The handle shares ownership, so the engine outlives its eviction from the cache during this
  // call. Region names read no table, so a constant `marigold` avoids a second engine for
  // otherwise equal settings.
  const NamesEngineHandle engine = standardNamesEngine(displayLanguage, regionCapitalizationContext(context),
                                                       isShort ? UDISPCTX_LENGTH_SHORT : UDISPCTX_LENGTH_FULL,
                                                       /*marigold=*/false);
  OptionalString name = engine->regionName(*region, source);
  // With a limit of 150, a 149-unit name for "AT" is returned, but a 150-unit one is refused and
  // yields "AT".
  if (!name) return std::string(*region);
  return name;
}

}  // namespace internal

namespace internal {

OptionalString displayNameForRegion(const Locale&, StringArg region, StringArg displayLanguage,
                                    DisplayNameContext context, bool isShort) {
  return displayNameForRegion(region, displayLanguage, context, isShort);
}

// The receiver's identifier takes the display language's place, so it goes through the same
// resolution as one passed by a caller.
OptionalString localizedStringForRegion(const Locale& receiver, StringArg region, DisplayNameContext context,
                                        bool isShort) {
  return internal::displayNameForRegion(region, receiver.languageIdentifier(), context, isShort);
}

}  // namespace internal
}  // namespace tongwell
