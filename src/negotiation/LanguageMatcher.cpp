// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "tongwell/LanguageMatcher.h"

#include <memory>
#include <new>
#include <utility>

#include "languages/LanguageMatching.h"
#include "negotiation/LanguageNegotiation.h"
#include "platform/MatcherEngine.h"

namespace tongwell {

// The matching candidates (the placeholder of no language, then the
// available list) and the engine over them.
struct LanguageMatcher::State {
  // Members are initialised in the order of their declaration, so `candidates` must stay before
  // `engine`, which is built from it.
  explicit State(StringList list) : candidates(std::move(list)), engine(platform::EntryList(candidates)) {}
  StringList candidates;
  platform::MatcherEngine engine;
};

LanguageMatcher::LanguageMatcher(const OptionalStringList& available) noexcept {
  try {
    // An absent list counts as an empty one and still gets a state; a null state means that
    // allocation failed or the matcher was moved from.
    state_ = std::make_shared<const State>(internal::matchingCandidates(available.value_or(StringList{})));
  } catch (const std::bad_alloc&) {
    state_.reset();
  }
}

LanguageMatcher::~LanguageMatcher() = default;
// Copies share one constant State, so copying neither allocates nor rebuilds the engine.
LanguageMatcher::LanguageMatcher(const LanguageMatcher&) noexcept = default;
LanguageMatcher& LanguageMatcher::operator=(const LanguageMatcher&) noexcept = default;
LanguageMatcher::LanguageMatcher(LanguageMatcher&&) noexcept = default;
LanguageMatcher& LanguageMatcher::operator=(LanguageMatcher&&) noexcept = default;

StringList LanguageMatcher::matchedLanguages(const OptionalStringList& preferred) const noexcept {
  if (!state_ || !preferred || preferred->empty()) return {};
  try {
    const std::vector<std::optional<size_t>> best = state_->engine.bestPositionForEach(*preferred);
    std::vector<std::optional<std::string>> chosen(best.size());
    // A preference that nothing matches takes position 0, the placeholder, so `chosen` keeps one
    // entry per preference, in the same order.
    for (size_t i = 0; i < best.size(); ++i) chosen[i] = state_->candidates[best[i].value_or(0)];
    return internal::servingChoices(*preferred, chosen);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

Negotiation LanguageMatcher::negotiate(std::span<const std::string> preferred,
                                       const NegotiationOptions& options) const noexcept {
  try {
    // An empty matcher has an empty available list.
    if (!state_) return negotiateLanguage({}, preferred, options);
    // Dropping the placeholder leaves the caller's list, while the engine still counts it:
    // position 3 of the engine is element 2 of this span.
    return internal::negotiatedOver(state_->engine, std::span(state_->candidates).subspan(1), preferred,
                                    options);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

Negotiation LanguageMatcher::negotiate(std::string_view acceptLanguage,
                                       const NegotiationOptions& options) const noexcept {
  try {
    const internal::HeaderPreferences header = internal::headerPreferences(acceptLanguage);
    // The index found refers to the reordered preferences and is mapped back. For "*" and "fr" of
    // equal weight, "fr" is tried first at index 0 but reported as index 1.
    return header.inWeightOrder(negotiate(std::span<const std::string>(header.preferred), options));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
