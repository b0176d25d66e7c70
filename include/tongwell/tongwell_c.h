// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/** @file
 * The library from C and from any language with a foreign-function interface.
 *
 * A C99 header: it includes nothing of C++ and every name is prefixed tw_.
 * Each function answers as the C++ operation it names (tongwell/tongwell.h).
 *
 * Conventions:
 * - Text, in and out, is UTF-8 and NUL-terminated. A NULL argument is the
 *   absent value of the C++ operation.
 * - A string result is allocated by the library and released with tw_free;
 *   an absent one is NULL.
 * - A list argument is `const char* const* items, size_t count` (`items` may
 *   be NULL when `count` is 0; a NULL entry is skipped). A list result is a
 *   tw_strings value released with tw_strings_free; an absent list has
 *   `count` 0, `items` NULL and `absent` 1, distinct from an empty list
 *   (`absent` 0).
 * - Codes are plain int constants (TW_THRESHOLD_MINIMUM, TW_MATCH_KIND_REGION,
 *   ...) with the values of the C++ constants and enumerators.
 * - No function aborts or leaks on bad input (NULL, invalid UTF-8, overlong
 *   text): it gives the operation's documented fallback. An allocation
 *   failure gives the empty value (NULL, an empty list, a zeroed struct).
 * - Every function may be called from any thread at any time; a tw_matcher
 *   may be shared by several threads at once.
 */
#ifndef TONGWELL_TONGWELL_C_H_
#define TONGWELL_TONGWELL_C_H_

#include <stddef.h>

#if defined(TONGWELL_BUILDING)
#define TW_API __attribute__((visibility("default")))
#else
#define TW_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Values and codes -------------------------------------------------- */

/** A list of strings owned by the library; release it with tw_strings_free. */
typedef struct tw_strings {
  size_t count; /**< the number of items */
  char** items; /**< `count` NUL-terminated strings; NULL when `count` is 0 */
  int absent;   /**< 1 for an absent list (then `count` is 0), else 0 */
} tw_strings;

/** Region-language thresholds; any other value acts as TW_THRESHOLD_ALL. */
enum { TW_THRESHOLD_ALL = 0, TW_THRESHOLD_MINIMUM = 1, TW_THRESHOLD_POPULAR = 2 };

/** Region-language filters; any other value acts as TW_FILTER_NONE. */
enum { TW_FILTER_NONE = 0, TW_FILTER_SYSTEM_LANGUAGES = 1, TW_FILTER_KEYBOARD_LANGUAGES = 2 };

/** Where a display name will stand; other values are accepted as in C++. */
enum { TW_CONTEXT_LIST_OR_MENU = 3, TW_CONTEXT_BEGINNING_OF_SENTENCE = 4, TW_CONTEXT_MIDDLE_OF_SENTENCE = 5 };

/** Lengths of a language name; any other value acts as TW_LENGTH_FULL. */
enum { TW_LENGTH_FULL = 0, TW_LENGTH_SHORT = 1, TW_LENGTH_NARROW = 2 };

/** Where a locale writes the day period in a time of day. */
enum { TW_DAY_PERIOD_NONE = 0, TW_DAY_PERIOD_BEFORE_HOUR = 1, TW_DAY_PERIOD_AFTER_HOUR = 2 };

/** How closely a negotiated language serves the preference, closest first. */
enum {
  TW_MATCH_KIND_EXACT = 0,
  TW_MATCH_KIND_REGION = 1,
  TW_MATCH_KIND_SCRIPT = 2,
  TW_MATCH_KIND_RELATED = 3,
  TW_MATCH_KIND_DEFAULT = 4
};

/** Releases a string result; NULL is ignored. */
TW_API void tw_free(void* text);

/** Releases a list result's items and leaves it an empty list; NULL is ignored. */
TW_API void tw_strings_free(tw_strings* list);

/** The library's version ("74.0"): a static string, never freed. */
TW_API const char* tw_version(void);

/** The language the library falls back on when no list is stored ("en-US"): a static string. */
TW_API const char* tw_backstop_language(void);

/** The same backstop as a locale identifier ("en_US"): a static string. */
TW_API const char* tw_backstop_locale(void);

/* ---- Identifiers ------------------------------------------------------- */

/** The supported languages, sorted. */
TW_API tw_strings tw_supported_languages(void);

/** The exemplar string of a supported language; NULL for any other. */
TW_API char* tw_exemplar_for_language(const char* language);

/** The identifier in the form the library's tables use as keys ("iw" gives "he"); the identifier unchanged
 * when it cannot be canonicalized; NULL for NULL. */
TW_API char* tw_normalize_language(const char* identifier);

/** The identifier expanded by its likely subtags, in underscore form ("zh-TW" gives "zh_Hant_TW"); unchanged
 * when it cannot be expanded; NULL for NULL. */
TW_API char* tw_add_likely_subtags(const char* identifier);

/** The identifier without its likely subtags but with its region, in underscore form ("en_Latn_US" gives
 * "en_US"); unchanged when it cannot be minimized; NULL for NULL. */
TW_API char* tw_minimize_subtags(const char* identifier);

/** The parent in hyphen form ("en-AU" gives "en-001", "nb" gives "no"), or "root"; NULL only on allocation
 * failure. */
TW_API char* tw_parent_locale(const char* identifier);

/** The language and its likely script without the region ("zh-TW" gives "zh-Hant"); NULL when unknown. */
TW_API char* tw_base_language_from_language(const char* language);

/** The language's script code ("Hant"); NULL when unknown. */
TW_API char* tw_script_code_from_language(const char* language);

/** The language with its region replaced; NULL when either is unusable. */
TW_API char* tw_language_from_language(const char* language, const char* region);

/** 1 when the two locales are equivalent, else 0. */
TW_API int tw_is_equivalent(const char* locale, const char* other);

/** The language list reduced to a short device list. */
TW_API tw_strings tw_minimized_languages(const char* const* languages, size_t count);

/* ---- System languages and matching ------------------------------------- */

/** The device's language. */
TW_API char* tw_device_language(void);

/** The device languages: the platform bundle's localizations. */
TW_API tw_strings tw_device_languages(void);

/** The base system languages. */
TW_API tw_strings tw_base_system_languages(void);

/** The user's global preferred languages. */
TW_API tw_strings tw_global_preferred_languages(void);

/** The user's effective preferred languages (environment, stored list, "en-US"); never empty. */
TW_API tw_strings tw_user_languages(void);

/** The string for `key` in the device language from the bundle in directory `bundle_path`; NULL when missing.
 */
TW_API char* tw_localized_string_in_device_language(const char* bundle_path, const char* key);

/** The available languages that serve the preferred ones, in preference order, without duplicates. */
TW_API tw_strings tw_matched_languages(const char* const* available, size_t available_count,
                                       const char* const* preferred, size_t preferred_count);

/** The languages related to `language`. */
TW_API tw_strings tw_related_languages(const char* language);

/** The list with the related languages of its entries added. */
TW_API tw_strings tw_add_related_languages(const char* const* languages, size_t count);

/* ---- Regions ----------------------------------------------------------- */

/** The languages of a region or subdivision (`subdivision` may be NULL); absent for an unusable region. */
TW_API tw_strings tw_languages_for_region(const char* region, const char* subdivision, int threshold,
                                          int filter);

/** The regions that use `language` at the threshold. */
TW_API tw_strings tw_regions_for_language(const char* language, int threshold);

/** The supported regions, sorted. */
TW_API tw_strings tw_supported_regions(void);

/** The region a language is most associated with; NULL when none. */
TW_API char* tw_exemplar_region_for_language(const char* language);

/** The continents' codes. */
TW_API tw_strings tw_available_continents(void);

/** The continent that contains a region; NULL when none. */
TW_API char* tw_containing_continent_of_region(const char* region);

/** The region that directly contains a region; NULL when none. */
TW_API char* tw_containing_region_of_region(const char* region);

/** The keyboard languages. */
TW_API tw_strings tw_keyboard_languages(void);

/** The subdivision codes of a region that have languages of their own ("KA" for IN-KA), sorted; empty when
 * none. */
TW_API tw_strings tw_region_subdivisions(const char* region);

/** The country-code top-level domains of the locale's region (with `punycode` nonzero, in ASCII form); absent
 * when it has no region. */
TW_API tw_strings tw_country_code_top_level_domains(const char* locale, int punycode);

/* ---- Names ------------------------------------------------------------- */

/** The language's name in the display language (NULL or "": the host's first localization); `language` as
 * passed when nothing names it; NULL for NULL. */
TW_API char* tw_display_name_for_language(const char* language, const char* display_language, int context);

/** The language's name in the locale's own language, at a length (TW_LENGTH_*). */
TW_API char* tw_localized_string_for_language(const char* locale, const char* language, int context,
                                              int length);

/** The language's name in the display language ("": the host's first localization) at a length (TW_LENGTH_*);
 * NULL for NULL. */
TW_API char* tw_language_display_name(const char* language, const char* display_language, int context,
                                      int length);

/** The region's name in the display language; `short_form` nonzero for the short name. */
TW_API char* tw_display_name_for_region(const char* region, const char* display_language, int context,
                                        int short_form);

/** The region's name in the locale's own language. */
TW_API char* tw_localized_string_for_region(const char* locale, const char* region, int context,
                                            int short_form);

/* ---- Presentation ------------------------------------------------------ */

/** The locale's numbering system ("latn" as fallback). */
TW_API char* tw_numbering_system(const char* locale);

/** The numbering systems the locale offers. */
TW_API tw_strings tw_available_numbering_systems(const char* locale);

/** The name of a numbering system in the locale's language. */
TW_API char* tw_localized_string_for_numbering_system(const char* locale, const char* numbering_system,
                                                      int short_form);

/** Where the locale writes the day period (TW_DAY_PERIOD_*). */
TW_API int tw_day_period_position(const char* locale);

/** The keyboard abbreviations of the languages. */
TW_API tw_strings tw_abbreviations_for_languages(const char* const* languages, size_t count,
                                                 int minimize_variants);

/* ---- Spoken languages -------------------------------------------------- */

/** The available spoken languages, sorted. */
TW_API tw_strings tw_available_spoken_languages(void);

/** The spoken languages of a written language. */
TW_API tw_strings tw_spoken_languages_for_language(const char* language);

/** The spoken languages of the languages, with those of their regions when `include_region` is nonzero. */
TW_API tw_strings tw_spoken_languages_for_languages(const char* const* languages, size_t count,
                                                    int include_region);

/* ---- Negotiation ------------------------------------------------------- */

/** The outcome of a negotiation; release it with tw_negotiation_free (its two strings share
 *  one allocation: never free them one by one). */
typedef struct tw_negotiation {
  char* language;        /**< the language to serve; "" when nothing is available and no default */
  char* preference;      /**< the preference served as written; NULL when none is */
  long preference_index; /**< its position, or -1 when none is served */
  int kind;              /**< TW_MATCH_KIND_* */
} tw_negotiation;

/** Releases a negotiation's strings and leaves it zeroed; NULL is ignored. */
TW_API void tw_negotiation_free(tw_negotiation* negotiation);

/** The ranges of an Accept-Language header, highest weight first, without weights. */
TW_API tw_strings tw_parse_accept_language(const char* header);

/** The catalogue identifiers to try for `language`, in order; empty when not well formed. */
TW_API tw_strings tw_fallback_chain(const char* language);

/** The name of a match kind ("exact", "region", ...); NULL for an unknown kind. A static string. */
TW_API const char* tw_match_kind_name(int kind);

/** The best available language for an Accept-Language header (`default_language` may be NULL). */
TW_API tw_negotiation tw_negotiate(const char* const* available, size_t available_count,
                                   const char* accept_language, const char* default_language,
                                   int minimum_kind);

/** A matcher prepared over one available list; immutable and shareable across threads. */
typedef struct tw_matcher tw_matcher;

/** Prepares a matcher; NULL only on allocation failure. */
TW_API tw_matcher* tw_matcher_new(const char* const* available, size_t count);

/** Releases a matcher; NULL is ignored. */
TW_API void tw_matcher_free(tw_matcher* matcher);

/** As tw_matched_languages over the matcher's list; empty for a NULL matcher. */
TW_API tw_strings tw_matcher_matched_languages(const tw_matcher* matcher, const char* const* preferred,
                                               size_t count);

/** As tw_negotiate over the matcher's list; zeroed for a NULL matcher. */
TW_API tw_negotiation tw_matcher_negotiate(const tw_matcher* matcher, const char* accept_language,
                                           const char* default_language, int minimum_kind);

/** As tw_matcher_negotiate with a preference list instead of a header. */
TW_API tw_negotiation tw_matcher_negotiate_list(const tw_matcher* matcher, const char* const* preferred,
                                                size_t count, const char* default_language, int minimum_kind);

/* ---- Pickers ----------------------------------------------------------- */

/** One entry of a language picker. */
typedef struct tw_language_choice {
  char* code;    /**< the identifier as given */
  char* name;    /**< the name in the display language, unique in its list */
  char* endonym; /**< the name in the language itself */
  int code_only; /**< 1 when no data names the language */
} tw_language_choice;

/** A list of picker entries; release it with tw_language_choices_free. */
typedef struct tw_language_choices {
  size_t count;              /**< the number of entries */
  tw_language_choice* items; /**< `count` entries; NULL when `count` is 0 */
} tw_language_choices;

/** Releases picker entries and leaves the list empty; NULL is ignored. */
TW_API void tw_language_choices_free(tw_language_choices* choices);

/** The picker entries of the languages, sorted by name in the display language; with count 0, of every
 * supported language. */
TW_API tw_language_choices tw_language_choices_for(const char* const* languages, size_t count,
                                                   const char* display_language);

/** The languages that `query` finds by code or name, best first. */
TW_API tw_strings tw_find_languages(const char* query, const char* display_language);

#ifdef __cplusplus
}
#endif

#endif /* TONGWELL_TONGWELL_C_H_ */
