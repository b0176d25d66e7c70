// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Base languages, likely scripts, region replacement and locale equivalence,
// all built on likely-subtag expansion.
#include "identifiers/IdentifierTransforms.h"

#include <string>

#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "platform/IcuText.h"
#include "platform/LanguageTag.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

bool isEmpty(StringArg text) { return !text || text->empty(); }

std::optional<std::string> copied(std::optional<std::string_view> subtag) {
  if (!subtag) return std::nullopt;
  return std::string(*subtag);
}

// The subtags of `identifier` for the platform to compose an identifier
// from; none when it does not parse.
platform::Components componentsOf(std::string_view identifier) {
  const std::optional<platform::LanguageTag> tag = platform::LanguageTag::parse(identifier);
  if (!tag) return {};
  return {std::string(tag->language()), copied(tag->script()), copied(tag->region()), copied(tag->variant()),
          tag->keywords()};
}

}  // namespace

namespace internal {

OptionalString baseLanguageFromLanguage(StringArg language) {
  if (isEmpty(language)) return language ? OptionalString(std::string(*language)) : std::nullopt;
  // A bare language is its own base language, kept exactly as written.
  const std::optional<platform::LanguageTag> tag = platform::LanguageTag::parse(*language);
  if (!tag || (!tag->region() && !tag->script())) return std::string(*language);

  const OptionalString expanded = internal::addLikelySubtagsForLocaleIdentifier(language);
  platform::Components components = componentsOf(*expanded);
  components.region.reset();
  return internal::normalizedLanguageIdentifierFromString(
      platform::services().identifierFromComponents(components));
}

OptionalString scriptCodeFromLanguage(StringArg language) {
  if (isEmpty(language)) return std::nullopt;
  // The expansion is ICU's own writing, or the argument unchanged when ICU
  // could not expand it; its script is read in place.
  const OptionalString expanded = internal::addLikelySubtagsForLocaleIdentifier(language);
  return internal::writtenScriptOfIdentifier(*expanded);
}

OptionalString languageFromLanguage(StringArg language, StringArg region) {
  // Text that cannot be read as an identifier has no language to keep.
  if (isEmpty(language) || isEmpty(region) || !platform::isIcuIdentifier(*language)) {
    return language ? OptionalString(std::string(*language)) : std::nullopt;
  }
  const OptionalString base = baseLanguageFromLanguage(language);
  platform::Components components = componentsOf(*base);
  components.region = std::string(*region);
  return internal::normalizedLanguageIdentifierFromString(
      platform::services().identifierFromComponents(components));
}

bool isEquivalentTo(const Locale& receiver, const Locale& other) {
  return internal::addLikelySubtagsForLocaleIdentifier(receiver.identifier()) ==
         internal::addLikelySubtagsForLocaleIdentifier(other.identifier());
}

}  // namespace internal
}  // namespace tongwell
