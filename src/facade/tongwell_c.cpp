// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The C interface: each function converts its arguments, calls the C++
// operation it names and copies the answer into memory the caller releases.
// Every body runs inside `guarded`, so that no exception crosses into C.
#include "tongwell/tongwell_c.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "facade/CValues.h"
#include "tongwell/tongwell.h"

using tongwell::Locale;
using tongwell::TongwellExtensions;
using tongwell::capi::absentList;
using tongwell::capi::argument;
using tongwell::capi::copied;
using tongwell::capi::copiedList;
using tongwell::capi::copiedOrNull;
using tongwell::capi::copiedSortedSet;
using tongwell::capi::emptyList;
using tongwell::capi::listArgument;

// The handle behind the tw_matcher functions. It wraps one C++ matcher so that C code can build it
// once from a list of available languages and negotiate against it repeatedly. It is created with
// new in tw_matcher_new and must be released with tw_matcher_free, not with tw_free.
struct tw_matcher {
  explicit tw_matcher(const std::vector<std::string>& available) : matcher(available) {}
  tongwell::LanguageMatcher matcher;
};

namespace {

// The answer of `body`, or `fallback` when it throws (an allocation failure).
template <typename Result, typename Body>
Result guarded(Result fallback, Body&& body) noexcept {
  // The fallback is built by the caller before this block is entered, so returning it needs no
  // further work from `body`. Result is deduced from the fallback, which is why callers with a
  // null fallback write guarded<char*>: a bare nullptr would deduce std::nullptr_t, to which a
  // char* answer cannot convert.
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

// A null identifier becomes the empty string, so Locale is never built from a null pointer.
// Functions that take a locale name it `locale_`, since a parameter called `locale` would hide
// this helper.
Locale locale(const char* identifier) { return Locale(identifier != nullptr ? identifier : ""); }

// Starts from the C++ defaults and overrides only what the caller supplied: a null default
// language leaves the default in place. The range test comes before the cast, and the cast relies
// on the TW_MATCH_KIND constants having the same values as tongwell::MatchKind.
tongwell::NegotiationOptions options(const char* defaultLanguage, int minimumKind) {
  tongwell::NegotiationOptions result;
  if (defaultLanguage != nullptr) result.defaultLanguage = defaultLanguage;
  // A value that names no kind accepts every match, as the C++ default does.
  if (minimumKind >= TW_MATCH_KIND_EXACT && minimumKind <= TW_MATCH_KIND_RELATED)
    result.minimum = static_cast<tongwell::MatchKind>(minimumKind);
  return result;
}

// The answer for a null matcher or a failure, and the state a released negotiation is reset to. A
// null language marks it, because a successful copy sets the language even when its text is empty.
// Index -1 means that no preference was matched, since 0 is a valid position.
tw_negotiation zeroNegotiation() { return tw_negotiation{nullptr, nullptr, -1, TW_MATCH_KIND_DEFAULT}; }

// Both strings in one allocation, the language first: tw_negotiation_free
// releases the block through the language.
tw_negotiation copiedNegotiation(const tongwell::Negotiation& negotiation) {
  // Starting from the zero value means the early return below is already a complete answer, and
  // the optional fields keep null and -1 unless they are filled in.
  tw_negotiation result = zeroNegotiation();
  const std::string& language = negotiation.language;
  // Counts the terminator only when there is a preference. For language "pt-BR" and preference
  // "pt-PT" the block is 5 + 1 + 6 = 12 bytes and the preference starts at offset 6; without a
  // preference it is 6 bytes.
  const size_t preferenceBytes = negotiation.preference ? negotiation.preference->size() + 1 : 0;
  auto* block = static_cast<char*>(std::malloc(language.size() + 1 + preferenceBytes));
  // malloc reports failure by returning null and does not throw, so `guarded` would not notice it;
  // this test must come before the first copy.
  if (block == nullptr) return result;
  // The extra byte copies the terminator that c_str() guarantees, which also separates the
  // language from a preference behind it.
  std::memcpy(block, language.c_str(), language.size() + 1);
  result.language = block;
  if (negotiation.preference) {
    // Points into the middle of the block, so this pointer must never be passed to tw_free by
    // itself, and it becomes invalid as soon as the language is released.
    result.preference = block + language.size() + 1;
    std::memcpy(result.preference, negotiation.preference->c_str(), preferenceBytes);
  }
  // Stored only when present, so that an absent index stays -1 and is not mistaken for the first
  // preference.
  if (negotiation.preferenceIndex) result.preference_index = static_cast<long>(*negotiation.preferenceIndex);
  result.kind = static_cast<int>(negotiation.kind);
  return result;
}

}  // namespace

extern "C" {

// ---- Values ----------------------------------------------------------------

void tw_free(void* text) { std::free(text); }

// Releases each string, then the array, and leaves the tw_strings struct itself to its owner. The
// strings must go first, because their pointers are stored in the array. Resetting the struct
// afterwards keeps no pointer to released memory in it.
void tw_strings_free(tw_strings* list) {
  if (list == nullptr) return;
  for (size_t i = 0; i < list->count; ++i) std::free(list->items[i]);
  std::free(list->items);
  *list = emptyList();
}

// A literal with static storage: the caller must not release it. The text is written out here and
// not built from the version macros, so the two have to be changed together.
const char* tw_version(void) { return "74.0"; }

// Points into the library's own constant and copies nothing, so the caller must not release it. C
// reads up to a terminator, so the constant has to keep one.
const char* tw_backstop_language(void) { return LQBackstopLanguage.data(); }

const char* tw_backstop_locale(void) { return LQBackstopLocale.data(); }

// ---- Identifiers -------------------------------------------------------------

tw_strings tw_supported_languages(void) { return copiedSortedSet(TongwellExtensions::supportedLanguages()); }

char* tw_exemplar_for_language(const char* language) {
  // A null result has two meanings here: there is no exemplar, or the call failed.
  return guarded<char*>(
      nullptr, [&] { return copiedOrNull(TongwellExtensions::exemplarForLanguage(argument(language))); });
}

char* tw_normalize_language(const char* identifier) {
  // The C++ function takes a string_view, and building one from a null pointer is undefined, so
  // null is answered before the conversion. An identifier without a normalized form gives an
  // allocated empty string and not null, because the C++ side replaces the absent value with one.
  if (identifier == nullptr) return nullptr;
  return guarded<char*>(nullptr, [&] { return copied(tongwell::normalizedLanguageIdentifier(identifier)); });
}

char* tw_add_likely_subtags(const char* identifier) {
  // Null is kept away from the string_view conversion, as in tw_normalize_language.
  if (identifier == nullptr) return nullptr;
  return guarded<char*>(nullptr, [&] { return copied(tongwell::addLikelySubtags(identifier)); });
}

char* tw_minimize_subtags(const char* identifier) {
  if (identifier == nullptr) return nullptr;
  return guarded<char*>(nullptr, [&] { return copied(tongwell::minimizeSubtags(identifier)); });
}

// Treats null as the empty identifier and still asks for a parent, whereas the three functions
// above answer null with null.
char* tw_parent_locale(const char* identifier) {
  return guarded<char*>(
      nullptr, [&] { return copied(tongwell::parentLocale(identifier != nullptr ? identifier : "")); });
}

char* tw_base_language_from_language(const char* language) {
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(TongwellExtensions::baseLanguageFromLanguage(argument(language)));
  });
}

char* tw_script_code_from_language(const char* language) {
  return guarded<char*>(
      nullptr, [&] { return copiedOrNull(TongwellExtensions::scriptCodeFromLanguage(argument(language))); });
}

char* tw_language_from_language(const char* language, const char* region) {
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(TongwellExtensions::languageFromLanguage(argument(language), argument(region)));
  });
}

// Returns 1 or 0. A failure also gives 0, so C callers cannot distinguish it from two locales that
// differ.
int tw_is_equivalent(const char* locale_, const char* other) {
  return guarded(0,
                 [&] { return TongwellExtensions::isEquivalentTo(locale(locale_), locale(other)) ? 1 : 0; });
}

// The list built by listArgument is a temporary that lives until the whole return expression is
// done, so the operation may refer to it while copiedList runs.
tw_strings tw_minimized_languages(const char* const* languages, size_t count) {
  return guarded(emptyList(), [&] {
    return copiedList(TongwellExtensions::minimizedLanguagesFromLanguages(listArgument(languages, count)));
  });
}

// ---- System languages and matching ---------------------------------------------

char* tw_device_language(void) {
  return guarded<char*>(nullptr, [] { return copied(TongwellExtensions::deviceLanguage()); });
}

tw_strings tw_device_languages(void) {
  return guarded(emptyList(), [] { return copiedList(tongwell::deviceLanguages()); });
}

tw_strings tw_base_system_languages(void) {
  // The C++ operation returns a reference to a list it does not give away; copying it gives the
  // caller strings that can be released with tw_strings_free.
  return guarded(emptyList(), [] { return copiedList(TongwellExtensions::baseSystemLanguages()); });
}

tw_strings tw_global_preferred_languages(void) {
  return guarded(emptyList(), [] { return copiedList(tongwell::globalPreferredLanguages()); });
}

tw_strings tw_user_languages(void) {
  return guarded(emptyList(), [] { return copiedList(tongwell::userLanguages()); });
}

char* tw_localized_string_in_device_language(const char* bundle_path, const char* key) {
  return guarded<char*>(nullptr, [&] {
    // Built inside the guarded body, so that an exception from the constructor is caught as well.
    // A null path becomes an empty one, and the bundle lives until the answer has been copied.
    const tongwell::Bundle bundle(bundle_path != nullptr ? bundle_path : "");
    return copiedOrNull(TongwellExtensions::localizedStringInDeviceLanguageForKey(bundle, argument(key)));
  });
}

// Each array is followed by its own count. The C++ call expects the available languages first and
// the preferred ones second, and swapping them would compile.
tw_strings tw_matched_languages(const char* const* available, size_t available_count,
                                const char* const* preferred, size_t preferred_count) {
  return guarded(emptyList(), [&] {
    return copiedList(TongwellExtensions::matchedLanguagesFromAvailableLanguages(
        listArgument(available, available_count), listArgument(preferred, preferred_count)));
  });
}

tw_strings tw_related_languages(const char* language) {
  return guarded(emptyList(), [&] {
    return copiedList(TongwellExtensions::relatedLanguagesForLanguage(argument(language)));
  });
}

tw_strings tw_add_related_languages(const char* const* languages, size_t count) {
  return guarded(emptyList(), [&] {
    return copiedList(
        TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(listArgument(languages, count)));
  });
}

// ---- Regions -------------------------------------------------------------------

tw_strings tw_languages_for_region(const char* region, const char* subdivision, int threshold, int filter) {
  // The fallback is absentList() because the C++ result is itself optional: a failure is reported
  // like a missing list, not like a region with an empty one. Threshold and filter are passed on
  // without a range check.
  return guarded(absentList(), [&] {
    return copiedList(
        TongwellExtensions::languagesForRegion(argument(region), argument(subdivision), threshold, filter));
  });
}

tw_strings tw_regions_for_language(const char* language, int threshold) {
  return guarded(emptyList(), [&] {
    return copiedList(TongwellExtensions::regionsForLanguage(argument(language), threshold));
  });
}

tw_strings tw_supported_regions(void) { return copiedSortedSet(TongwellExtensions::supportedRegions()); }

char* tw_exemplar_region_for_language(const char* language) {
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(TongwellExtensions::exemplarRegionForLanguage(argument(language)));
  });
}

tw_strings tw_available_continents(void) {
  return guarded(emptyList(), [] { return copiedList(TongwellExtensions::availableContinents()); });
}

char* tw_containing_continent_of_region(const char* region) {
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(TongwellExtensions::containingContinentOfRegion(argument(region)));
  });
}

char* tw_containing_region_of_region(const char* region) {
  return guarded<char*>(
      nullptr, [&] { return copiedOrNull(TongwellExtensions::containingRegionOfRegion(argument(region))); });
}

tw_strings tw_keyboard_languages(void) {
  return guarded(emptyList(), [] { return copiedList(tongwell::keyboardLanguages()); });
}

tw_strings tw_region_subdivisions(const char* region) {
  // Null must be answered here, before it would be converted to a string_view. Letter case does
  // not matter to callers: the C++ function upper-cases the region, so "us" and "US" look up the
  // same key.
  if (region == nullptr) return emptyList();
  return guarded(emptyList(), [&] { return copiedList(tongwell::regionSubdivisions(region)); });
}

tw_strings tw_country_code_top_level_domains(const char* locale_, int punycode) {
  // The list can be absent, hence absentList() as in tw_languages_for_region. Any nonzero
  // `punycode` counts as true, for instance -1.
  return guarded(absentList(), [&] {
    return copiedList(
        TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(locale(locale_), punycode != 0));
  });
}

// ---- Names ---------------------------------------------------------------------

char* tw_display_name_for_language(const char* language, const char* display_language, int context) {
  // Both strings go through argument(), so null is left to that conversion.
  // tw_language_display_name below handles its null arguments itself, because its C++ function is
  // not called with optional arguments.
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(
        TongwellExtensions::displayNameForLanguage(argument(language), argument(display_language), context));
  });
}

char* tw_localized_string_for_language(const char* locale_, const char* language, int context, int length) {
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(
        TongwellExtensions::localizedStringForLanguage(locale(locale_), argument(language), context, length));
  });
}

char* tw_language_display_name(const char* language, const char* display_language, int context, int length) {
  // A missing language has no name, so the answer is null, while a missing display language is
  // replaced by the empty string. Both tests keep null pointers out of the C++ call.
  if (language == nullptr) return nullptr;
  return guarded<char*>(nullptr, [&] {
    return copied(tongwell::languageDisplayName(language, display_language != nullptr ? display_language : "",
                                                context, length));
  });
}

char* tw_display_name_for_region(const char* region, const char* display_language, int context,
                                 int short_form) {
  // The integer flag is compared with zero, so any nonzero value selects the short form.
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(TongwellExtensions::displayNameForRegion(argument(region), argument(display_language),
                                                                 context, short_form != 0));
  });
}

char* tw_localized_string_for_region(const char* locale_, const char* region, int context, int short_form) {
  return guarded<char*>(nullptr, [&] {
    return copiedOrNull(TongwellExtensions::localizedStringForRegion(locale(locale_), argument(region),
                                                                     context, short_form != 0));
  });
}

// ---- Presentation ----------------------------------------------------------------

char* tw_numbering_system(const char* locale_) {
  return guarded<char*>(nullptr,
                        [&] { return copied(TongwellExtensions::numberingSystem(locale(locale_))); });
}

tw_strings tw_available_numbering_systems(const char* locale_) {
  return guarded(emptyList(),
                 [&] { return copiedList(TongwellExtensions::availableNumberingSystems(locale(locale_))); });
}

char* tw_localized_string_for_numbering_system(const char* locale_, const char* numbering_system,
                                               int short_form) {
  // The C++ function returns a plain string, so copied is enough and null signals only a failure.
  return guarded<char*>(nullptr, [&] {
    return copied(TongwellExtensions::localizedStringForNumberingSystem(
        locale(locale_), argument(numbering_system), short_form != 0));
  });
}

int tw_day_period_position(const char* locale_) {
  // Result is given as int explicitly, so it does not depend on the type of the constant used as
  // the fallback. That constant is also an ordinary answer, which means a failure cannot be
  // recognized.
  return guarded<int>(TW_DAY_PERIOD_NONE, [&] {
    return static_cast<int>(TongwellExtensions::positionOfDayPeriodInFormattedTime(locale(locale_)));
  });
}

tw_strings tw_abbreviations_for_languages(const char* const* languages, size_t count, int minimize_variants) {
  return guarded(emptyList(), [&] {
    return copiedList(TongwellExtensions::abbreviationsForLanguages(listArgument(languages, count),
                                                                    minimize_variants != 0));
  });
}

// ---- Spoken languages ------------------------------------------------------------

tw_strings tw_available_spoken_languages(void) {
  return copiedSortedSet(TongwellExtensions::availableSpokenLanguages());
}

tw_strings tw_spoken_languages_for_language(const char* language) {
  return guarded(emptyList(), [&] {
    return copiedList(TongwellExtensions::spokenLanguagesForLanguage(argument(language)));
  });
}

tw_strings tw_spoken_languages_for_languages(const char* const* languages, size_t count, int include_region) {
  return guarded(emptyList(), [&] {
    return copiedList(
        TongwellExtensions::spokenLanguagesForLanguages(listArgument(languages, count), include_region != 0));
  });
}

// ---- Negotiation -------------------------------------------------------------------

void tw_negotiation_free(tw_negotiation* negotiation) {
  // Only the language pointer is freed. The reset that follows clears both pointers, so a second
  // call on the same struct frees null, which does nothing.
  if (negotiation == nullptr) return;
  std::free(negotiation->language);  // the preference shares its block
  *negotiation = zeroNegotiation();
}

tw_strings tw_parse_accept_language(const char* header) {
  if (header == nullptr) return emptyList();
  return guarded(emptyList(), [&] {
    // Collects only the text of each range, in the order the parser returned them; whatever else a
    // LanguageRange holds does not reach C.
    std::vector<std::string> ranges;
    for (const tongwell::LanguageRange& range : tongwell::parseAcceptLanguage(header))
      ranges.push_back(range.range);
    return copiedList(ranges);
  });
}

tw_strings tw_fallback_chain(const char* language) {
  // Null gives an empty list and is kept away from the C++ parameter.
  if (language == nullptr) return emptyList();
  return guarded(emptyList(), [&] { return copiedList(tongwell::fallbackChain(language)); });
}

const char* tw_match_kind_name(int kind) {
  // The upper bound is TW_MATCH_KIND_DEFAULT, while options() stops at TW_MATCH_KIND_RELATED: the
  // default kind can be named as a result but is not accepted as a minimum. A number outside the
  // range gives null.
  if (kind < TW_MATCH_KIND_EXACT || kind > TW_MATCH_KIND_DEFAULT) return nullptr;
  // The name is not copied, so it must not be released. The view's data() is read as a C string,
  // which requires a terminator after each name.
  return tongwell::matchKindName(static_cast<tongwell::MatchKind>(kind)).data();
}

tw_negotiation tw_negotiate(const char* const* available, size_t available_count, const char* accept_language,
                            const char* default_language, int minimum_kind) {
  return guarded(zeroNegotiation(), [&] {
    // A named list keeps the strings alive through the negotiation and the copying of its answer.
    const std::vector<std::string> list = listArgument(available, available_count);
    return copiedNegotiation(tongwell::negotiateLanguage(
        list, accept_language != nullptr ? accept_language : "", options(default_language, minimum_kind)));
  });
}

tw_matcher* tw_matcher_new(const char* const* available, size_t count) {
  // Both the conversion of the list and the constructor may throw. If the constructor does, the
  // new expression releases its memory before `guarded` returns null, so nothing leaks.
  return guarded<tw_matcher*>(nullptr, [&] { return new tw_matcher(listArgument(available, count)); });
}

// Deleting null does nothing, so the null result of a failed tw_matcher_new may be passed here.
void tw_matcher_free(tw_matcher* matcher) { delete matcher; }

tw_strings tw_matcher_matched_languages(const tw_matcher* matcher, const char* const* preferred,
                                        size_t count) {
  // A null handle gives the same empty list as a failure, so the null result of tw_matcher_new can
  // be used without a crash.
  if (matcher == nullptr) return emptyList();
  return guarded(emptyList(), [&] {
    return copiedList(matcher->matcher.matchedLanguages(listArgument(preferred, count)));
  });
}

tw_negotiation tw_matcher_negotiate(const tw_matcher* matcher, const char* accept_language,
                                    const char* default_language, int minimum_kind) {
  if (matcher == nullptr) return zeroNegotiation();
  return guarded(zeroNegotiation(), [&] {
    // The explicit string_view selects the overload that reads an Accept-Language header;
    // tw_matcher_negotiate_list selects the one for a list of preferences. A null header is
    // treated as an empty one.
    return copiedNegotiation(
        matcher->matcher.negotiate(std::string_view(accept_language != nullptr ? accept_language : ""),
                                   options(default_language, minimum_kind)));
  });
}

tw_negotiation tw_matcher_negotiate_list(const tw_matcher* matcher, const char* const* preferred,
                                         size_t count, const char* default_language, int minimum_kind) {
  if (matcher == nullptr) return zeroNegotiation();
  return guarded(zeroNegotiation(), [&] {
    // The span passed below owns nothing and only points at these strings, so the list must stay
    // alive until negotiate has returned.
    const std::vector<std::string> list = listArgument(preferred, count);
    return copiedNegotiation(matcher->matcher.negotiate(std::span<const std::string>(list),
                                                        options(default_language, minimum_kind)));
  });
}

// ---- Pickers -------------------------------------------------------------------------

void tw_language_choices_free(tw_language_choices* choices) {
  // Also used by tw_language_choices_for to undo a partly filled result, so it has to cope with
  // entries whose strings are null; free accepts those.
  if (choices == nullptr) return;
  for (size_t i = 0; i < choices->count; ++i) {
    std::free(choices->items[i].code);
    std::free(choices->items[i].name);
    std::free(choices->items[i].endonym);
  }
  std::free(choices->items);
  *choices = tw_language_choices{0, nullptr};
}

tw_language_choices tw_language_choices_for(const char* const* languages, size_t count,
                                            const char* display_language) {
  const tw_language_choices empty{0, nullptr};
  return guarded(empty, [&] {
    // A view on the caller's text or on a literal. Nothing is copied, which is fine because it is
    // used only during this call.
    const std::string_view display = display_language != nullptr ? display_language : "";
    const std::vector<std::string> list = listArgument(languages, count);
    // An empty list does not mean an empty answer: it selects the overload that takes no list and
    // chooses the languages itself.
    const std::vector<tongwell::LanguageChoice> choices =
        list.empty() ? tongwell::languageChoices(display) : tongwell::languageChoices(list, display);
    tw_language_choices result{0, nullptr};
    // Returns before allocating, because calloc for zero elements may give null, which the next
    // test would take for a failure.
    if (choices.empty()) return result;
    // Memory set to zero means that entries not yet filled hold null pointers and a count field of
    // the list alone decides how far cleanup goes.
    result.items = static_cast<tw_language_choice*>(std::calloc(choices.size(), sizeof(tw_language_choice)));
    if (result.items == nullptr) return empty;
    for (const tongwell::LanguageChoice& choice : choices) {
      // The count is raised before the strings are copied, so an entry that fails halfway is
      // already included in the cleanup. If the second of three choices fails, the count is 2:
      // entries 0 and 1 are released and the third was never filled.
      tw_language_choice& entry = result.items[result.count++];
      entry = tw_language_choice{copied(choice.code), copied(choice.name), copied(choice.endonym),
                                 choice.codeOnly ? 1 : 0};
      // A failed copy shows up as null and not as an exception, so all three strings are checked.
      // The caller gets either complete entries or none.
      if (entry.code == nullptr || entry.name == nullptr || entry.endonym == nullptr) {
        tw_language_choices_free(&result);
        return empty;
      }
    }
    return result;
  });
}

tw_strings tw_find_languages(const char* query, const char* display_language) {
  // A null query finds nothing, whereas a null display language is replaced by the empty string
  // and the search still runs.
  if (query == nullptr) return emptyList();
  return guarded(emptyList(), [&] {
    return copiedList(tongwell::findLanguages(query, display_language != nullptr ? display_language : ""));
  });
}

}  // extern "C"
