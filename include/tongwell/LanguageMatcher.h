// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// A matcher kept over one list of available languages, for callers that
/// match many preference lists against the same available list: the list of
/// matched languages and the negotiation of the one language to serve.
///
/// Nothing here throws: an allocation failure gives the documented empty
/// value (an empty matcher, an empty list, an empty Negotiation).
#ifndef TONGWELL_LANGUAGEMATCHER_H_
#define TONGWELL_LANGUAGEMATCHER_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tongwell/Negotiation.h"
#include "tongwell/export.h"
#include "tongwell/types.h"

namespace tongwell {

/// The available languages, read and prepared for matching once. Copies share
/// the prepared state; an object may be used from several threads at once.
class TONGWELL_API LanguageMatcher {
 public:
  /// Prepares matching against `available`; an absent list counts as empty.
  /// When memory runs out, the matcher is empty and serves nothing.
  explicit LanguageMatcher(const OptionalStringList& available) noexcept;
  ~LanguageMatcher();
  /// A matcher sharing the other's prepared list.
  LanguageMatcher(const LanguageMatcher&) noexcept;
  /// Shares the other's prepared list.
  LanguageMatcher& operator=(const LanguageMatcher&) noexcept;
  /// Takes the other's prepared list; the other may only be assigned to or destroyed.
  LanguageMatcher(LanguageMatcher&&) noexcept;
  /// Takes the other's prepared list; the other may only be assigned to or destroyed.
  LanguageMatcher& operator=(LanguageMatcher&&) noexcept;

  /// The same list as
  /// TongwellExtensions::matchedLanguagesFromAvailableLanguages(available,
  /// preferred) with the platform's own matcher: the available languages that
  /// serve the preferred ones, in the order of the first preferred language
  /// each serves, without duplicates. Never absent; empty for an absent list.
  StringList matchedLanguages(const OptionalStringList& preferred) const noexcept;

  /// What negotiateLanguage(available, preferred, options) answers, from the
  /// prepared list. The empty Negotiation when memory runs out.
  Negotiation negotiate(std::span<const std::string> preferred,
                        const NegotiationOptions& options = {}) const noexcept;

  /// What negotiateLanguage(available, acceptLanguage, options) answers, the
  /// header read by parseAcceptLanguage. The empty Negotiation when memory
  /// runs out.
  Negotiation negotiate(std::string_view acceptLanguage,
                        const NegotiationOptions& options = {}) const noexcept;

 private:
  struct State;
  std::shared_ptr<const State> state_;
};

}  // namespace tongwell

#endif  // TONGWELL_LANGUAGEMATCHER_H_
