// Base languages, likely scripts, region replacement and locale equivalence,
// all built on likely-subtag expansion.
#include "identifiers/IdentifierTransforms.h"

#include <string>

#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

bool isEmpty(const std::optional<std::string>& subtag) { return !subtag || subtag->empty(); }

bool isEmpty(StringArg text) { return !text || text->empty(); }

}  // namespace

OptionalString internal::baseLanguageFromLanguage(StringArg language) {
  if (isEmpty(language)) return language ? OptionalString(std::string(*language)) : std::nullopt;
  // A bare language is its own base language, kept exactly as written.
  const Locale locale(*language);
  if (isEmpty(locale.regionCode()) && isEmpty(locale.scriptCode())) return std::string(*language);

  const platform::Services& platform = platform::services();
  const OptionalString expanded = internal::addLikelySubtagsForLocaleIdentifier(language);
  platform::Components components = platform.componentsFromIdentifier(*expanded);
  components.region.reset();
  return internal::normalizedLanguageIdentifierFromString(platform.identifierFromComponents(components));
}

OptionalString internal::scriptCodeFromLanguage(StringArg language) {
  if (isEmpty(language)) return std::nullopt;
  // The expansion is ICU's own writing, or the argument unchanged when ICU
  // could not expand it; its script is read in place.
  const OptionalString expanded = internal::addLikelySubtagsForLocaleIdentifier(language);
  return internal::writtenScriptOfIdentifier(*expanded);
}

OptionalString internal::languageFromLanguage(StringArg language, StringArg region) {
  // Text that cannot be read as an identifier has no language to keep.
  if (isEmpty(language) || isEmpty(region) || !platform::isIcuIdentifier(*language)) {
    return language ? OptionalString(std::string(*language)) : std::nullopt;
  }
  const platform::Services& platform = platform::services();
  const OptionalString base = baseLanguageFromLanguage(language);
  platform::Components components = platform.componentsFromIdentifier(*base);
  components.region = std::string(*region);
  return internal::normalizedLanguageIdentifierFromString(platform.identifierFromComponents(components));
}

bool internal::isEquivalentTo(const Locale& receiver, const Locale& other) {
  return internal::addLikelySubtagsForLocaleIdentifier(receiver.identifier()) ==
         internal::addLikelySubtagsForLocaleIdentifier(other.identifier());
}

}  // namespace tongwell
