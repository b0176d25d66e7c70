/*
 * Builds the candidate list and its matcher once at construction, so that repeated calls reuse
 * them, and filters the matcher's picks through the shared language check.
 */
#include "tongwell/LanguageMatcher.h"

#include <memory>
#include <utility>

#include "languages/LanguageMatching.h"
#include "platform/KeptMatcher.h"

namespace tongwell {

struct LanguageMatcher::State {
  StringList candidates;
  // Must stay declared after candidates: members initialize in declaration order, and this one is
  // built from that member.
  platform::internal::KeptMatcher matcher;

  explicit State(StringList list) : candidates(std::move(list)), matcher(candidates) {}
};

namespace {

// An absent list still yields kNoLanguage, so position 0 exists.
StringList candidatesFor(const OptionalStringList& available) {
  return internal::matchingCandidates(available.value_or(StringList{}));
}

}  // namespace

LanguageMatcher::LanguageMatcher(const OptionalStringList& available)
    : state_(std::make_shared<const State>(candidatesFor(available))) {}

LanguageMatcher::~LanguageMatcher() = default;
LanguageMatcher::LanguageMatcher(const LanguageMatcher&) = default;
LanguageMatcher& LanguageMatcher::operator=(const LanguageMatcher&) = default;
LanguageMatcher::LanguageMatcher(LanguageMatcher&&) noexcept = default;
LanguageMatcher& LanguageMatcher::operator=(LanguageMatcher&&) noexcept = default;

StringList LanguageMatcher::matchedLanguages(const OptionalStringList& preferred) const {
  if (!preferred || preferred->empty()) return {};
  const std::vector<std::optional<size_t>> best = state_->matcher.bestPositionForEach(*preferred);
  std::vector<std::optional<std::string>> chosen(best.size());
  // Positions count kNoLanguage, so for available {en} position 1 is "en"; no position becomes
  // kNoLanguage, which servingChoices drops unless it serves the preference.
  for (size_t i = 0; i < best.size(); ++i) chosen[i] = state_->candidates[best[i].value_or(0)];
  return internal::servingChoices(*preferred, chosen);
}

}  // namespace tongwell
