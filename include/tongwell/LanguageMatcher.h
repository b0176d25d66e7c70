/// @file
/// A matcher kept over one list of available languages, for callers that
/// match many preference lists against the same available list.
#ifndef TONGWELL_LANGUAGEMATCHER_H_
#define TONGWELL_LANGUAGEMATCHER_H_

#include <memory>

#include "tongwell/export.h"
#include "tongwell/types.h"

namespace tongwell {

/// The available languages, read and prepared for matching once. Copies share
/// the prepared state; an object may be used from several threads at once.
class TONGWELL_API LanguageMatcher {
 public:
  /// Prepares matching against `available`; an absent list counts as empty.
  explicit LanguageMatcher(const OptionalStringList& available);
  ~LanguageMatcher();
  /// A matcher sharing the other's prepared list.
  LanguageMatcher(const LanguageMatcher&);
  /// Shares the other's prepared list.
  LanguageMatcher& operator=(const LanguageMatcher&);
  /// Takes the other's prepared list; the other may only be assigned to or destroyed.
  LanguageMatcher(LanguageMatcher&&) noexcept;
  /// Takes the other's prepared list; the other may only be assigned to or destroyed.
  LanguageMatcher& operator=(LanguageMatcher&&) noexcept;

  /// The same list as
  /// TongwellExtensions::matchedLanguagesFromAvailableLanguages(available,
  /// preferred) with the platform's own matcher: the available languages that
  /// serve the preferred ones, in the order of the first preferred language
  /// each serves, without duplicates. Never absent; empty for an absent list.
  StringList matchedLanguages(const OptionalStringList& preferred) const;

 private:
  struct State;
  std::shared_ptr<const State> state_;
};

}  // namespace tongwell

#endif  // TONGWELL_LANGUAGEMATCHER_H_
