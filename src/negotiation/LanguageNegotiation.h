// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Negotiating the one language to serve over a matcher engine: what the free
// negotiateLanguage functions and LanguageMatcher::negotiate share.
#ifndef TONGWELL_NEGOTIATION_LANGUAGENEGOTIATION_H_
#define TONGWELL_NEGOTIATION_LANGUAGENEGOTIATION_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MatcherEngine.h"
#include "tongwell/Negotiation.h"

namespace tongwell::internal {

// What negotiateLanguage(available, preferred, options) answers, with
// `engine` built over matchingCandidates(available): the placeholder of no
// language first, then `available`. May throw std::bad_alloc.
Negotiation negotiatedOver(const platform::MatcherEngine& engine, std::span<const std::string> available,
                           std::span<const std::string> preferred, const NegotiationOptions& options);

// The ranges of an Accept-Language header as preferences: in weight order,
// but for a wildcard, which comes after the named ranges of its weight.
struct HeaderPreferences {
  std::vector<std::string> preferred;
  std::vector<size_t> weightOrderIndex;  // of each preference, as parseAcceptLanguage orders the ranges

  // The negotiation with its preference index in the header's weight order.
  Negotiation inWeightOrder(Negotiation negotiation) const;
};
HeaderPreferences headerPreferences(std::string_view acceptLanguage);

}  // namespace tongwell::internal

#endif  // TONGWELL_NEGOTIATION_LANGUAGENEGOTIATION_H_
