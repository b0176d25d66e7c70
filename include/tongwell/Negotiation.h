// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Language negotiation for servers and applications: reading an
/// Accept-Language header, choosing the one available language to serve with
/// an explanation of the choice, the fallback chain of a translation
/// catalogue, and the user's effective preferred languages.
///
/// These are free functions; none throws and each returns a new value. An
/// allocation failure gives the empty value: an empty list, or a
/// default-constructed result. tongwell/LanguageMatcher.h negotiates against
/// a list prepared once.
#ifndef TONGWELL_NEGOTIATION_H_
#define TONGWELL_NEGOTIATION_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tongwell/export.h"

namespace tongwell {

/// One language range of an Accept-Language header and its weight.
struct LanguageRange {
  std::string range;  ///< hyphen form in conventional case ("fr-CH", "zh-Hant-HK"), or "*"
  double weight = 1;  ///< in (0, 1]
  /// Equal when every field is.
  friend bool operator==(const LanguageRange&, const LanguageRange&) = default;
};

/// The bytes of a header that parseAcceptLanguage reads; the rest is ignored.
inline constexpr std::size_t kAcceptLanguageMaxBytes = 8 * 1024;
/// The ranges that parseAcceptLanguage keeps; later ones are ignored.
inline constexpr std::size_t kAcceptLanguageMaxRanges = 64;

/// The ranges of an Accept-Language header, highest weight first and ties in
/// header order, without those of weight 0. Lenient: whitespace around items
/// and parameters, "_" read as "-", any case, empty items, extra weight
/// digits, a missing or empty q value (1) and weights above 1 (1). Malformed
/// ranges and weights skip their item. Reads at most the first
/// kAcceptLanguageMaxBytes bytes (an item cut there is dropped) and keeps the
/// first kAcceptLanguageMaxRanges ranges; linear in the bytes read. Empty for
/// an empty or wholly malformed header.
TONGWELL_API std::vector<LanguageRange> parseAcceptLanguage(std::string_view header) noexcept;

/// How closely the negotiated language matches the preference it serves,
/// closest first. Languages are compared after likely-subtag expansion, and
/// a deprecated or macrolanguage code counts as its replacement (iw as he,
/// tl as fil, mo as ro, sh as sr-Latn, cmn as zh).
///
/// Related covers exactly the pairs of different languages that CLDR's
/// language-matching data, as ICU 72's matcher reads it with its default
/// threshold, lets one serve the other: among them Norwegian Bokmål,
/// Nynorsk and Norwegian for each other, Danish read by Norwegians, Swiss
/// German (gsw) served by German, Catalan and Galician by Spanish, Breton by
/// French, Afrikaans by Dutch, Czech and Slovak by each other, Ukrainian by
/// Russian, and many languages of a region by its lingua franca (Zulu by
/// English, Sanskrit by Hindi); Bosnian, Croatian and Serbian are not among
/// them. NegotiationOptions::minimum = MatchKind::Script refuses them all.
enum class MatchKind {
  Exact,    ///< the same language, script and region (en-US served by en, tl by fil)
  Region,   ///< the same language and script, another region (fr-CH served by fr)
  Script,   ///< the same language, another script
  Related,  ///< another language that the matcher lets serve (nb served by nn, gsw by de)
  Default,  ///< no preference served: the default language
};

/// The name of a kind as the tool writes it: "exact", "region", "script",
/// "related" or "default".
TONGWELL_API std::string_view matchKindName(MatchKind kind) noexcept;

/// The kind named by matchKindName; absent for any other name.
TONGWELL_API std::optional<MatchKind> matchKindFromName(std::string_view name) noexcept;

/// What negotiateLanguage may answer besides a match.
struct NegotiationOptions {
  /// Served when no preference is; empty means the first available language.
  std::string defaultLanguage;
  /// The weakest kind accepted; a preference served only less closely counts
  /// as not served (MatchKind::Region keeps Danish from serving Norwegian).
  MatchKind minimum = MatchKind::Related;
};

/// The language to serve and why.
struct Negotiation {
  /// An available language, or the default one; empty only when there is no
  /// available language and no default.
  std::string language;
  /// The preference served as the caller wrote it ("*" for a wildcard that
  /// accepted the default); absent when none is served.
  std::optional<std::string> preference;
  /// The position of that preference in the list, or the range's position
  /// in the header's weight order; absent with the preference.
  std::optional<std::size_t> preferenceIndex;
  /// How closely the language serves the preference.
  MatchKind kind = MatchKind::Default;
  /// Equal when every field is.
  friend bool operator==(const Negotiation&, const Negotiation&) = default;
};

/// The one available language that best serves the preferred languages, most
/// preferred first, on the same matcher as
/// TongwellExtensions::matchedLanguagesFromAvailableLanguages: the first
/// preference that some available language serves at least as closely as
/// `options.minimum` decides. Negotiation serves more than that list, which
/// keeps only the same language: a Related language, and a private-use tag
/// ("x-bork") by an entry written the same way. A "*" preference reached
/// before any match takes the default. Unreadable preferences and available
/// entries are passed over.
/// The list is prepared for matching at its first use and kept by its content
/// for the calls that hand it again (up to 2,048 entries over all kept lists);
/// LanguageMatcher keeps a list of any length. The empty Negotiation when
/// memory runs out.
TONGWELL_API Negotiation negotiateLanguage(std::span<const std::string> available,
                                           std::span<const std::string> preferred,
                                           const NegotiationOptions& options = {}) noexcept;

/// negotiateLanguage with the preferences of an Accept-Language header, read
/// by parseAcceptLanguage. The wildcard stands for the languages that no
/// other range names: among ranges of one weight it is tried last ("*, en"
/// is served by en when en is available). The empty Negotiation when memory
/// runs out.
TONGWELL_API Negotiation negotiateLanguage(std::span<const std::string> available,
                                           std::string_view acceptLanguage,
                                           const NegotiationOptions& options = {}) noexcept;

/// The identifiers to try, in order, when looking up a translation catalogue
/// for `language`: the language itself, then its CLDR parents and
/// truncations in hyphen form, ending before root and never crossing to
/// another script (zh-HK gives zh-HK, zh-Hant; pt-AO gives pt-AO, pt-PT, pt).
/// Empty for an identifier that is not well formed.
TONGWELL_API std::vector<std::string> fallbackChain(std::string_view language) noexcept;

/// The user's effective preferred languages, most preferred first: from the
/// environment as gettext reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
/// else the stored language list, else "en-US". Empty only when memory runs
/// out.
TONGWELL_API std::vector<std::string> userLanguages() noexcept;

}  // namespace tongwell

#endif  // TONGWELL_NEGOTIATION_H_
