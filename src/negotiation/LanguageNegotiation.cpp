// Choosing the one language to serve. The platform's matcher decides what
// serves a preference, exactly as for the list of matched languages; this
// file adds the walk through the preferences, the caller's floor on how close
// a match must be, and the explanation of the choice.
#include <algorithm>
#include <optional>

#include "identifiers/LikelySubtags.h"
#include "languages/LanguageMatching.h"
#include "platform/Services.h"
#include "tongwell/Negotiation.h"

namespace tongwell {
namespace {

constexpr std::string_view kWildcard = "*";

// The subtags of `identifier` once its likely subtags are added.
platform::Components expanded(const std::string& identifier) {
  const std::string maximal = internal::addLikelySubtagsForLocaleIdentifier(identifier).value_or(identifier);
  return platform::services().componentsFromIdentifier(maximal);
}

// How closely `served` matches `preference`.
MatchKind matchKind(const std::string& preference, const std::string& served) {
  const platform::Components wanted = expanded(preference);
  const platform::Components given = expanded(served);
  if (wanted.language != given.language) return MatchKind::Related;
  if (wanted.script != given.script) return MatchKind::Script;
  if (wanted.region != given.region || wanted.variant != given.variant) return MatchKind::Region;
  return MatchKind::Exact;
}

// Whether `served` is one of the caller's languages, not the placeholder
// that heads the matching candidates.
bool isAvailable(std::span<const std::string> available, const std::string& served) {
  return served != internal::kNoLanguage ||
         std::find(available.begin(), available.end(), served) != available.end();
}

Negotiation defaultNegotiation(std::span<const std::string> available, const NegotiationOptions& options) {
  Negotiation result;
  if (!options.defaultLanguage.empty())
    result.language = options.defaultLanguage;
  else if (!available.empty())
    result.language = available.front();
  return result;
}

}  // namespace

Negotiation negotiateLanguage(std::span<const std::string> available, std::span<const std::string> preferred,
                              const NegotiationOptions& options) noexcept {
  const StringList candidates = internal::matchingCandidates(StringList(available.begin(), available.end()));
  for (size_t index = 0; index < preferred.size(); ++index) {
    const std::string& preference = preferred[index];
    if (preference == kWildcard) {
      Negotiation wildcard = defaultNegotiation(available, options);
      wildcard.preference = preference;
      wildcard.preferenceIndex = index;
      return wildcard;
    }
    const std::optional<std::string> served = internal::servingCandidate(candidates, preference);
    if (!served || !isAvailable(available, *served)) continue;
    const MatchKind kind = matchKind(preference, *served);
    if (kind > options.minimum) continue;
    return {*served, preference, index, kind};
  }
  return defaultNegotiation(available, options);
}

Negotiation negotiateLanguage(std::span<const std::string> available, std::string_view acceptLanguage,
                              const NegotiationOptions& options) noexcept {
  StringList preferred;
  for (LanguageRange& range : parseAcceptLanguage(acceptLanguage))
    preferred.push_back(std::move(range.range));
  return negotiateLanguage(available, preferred, options);
}

}  // namespace tongwell
