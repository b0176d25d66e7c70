#include "negotiation/PickerNames.h"

#include <array>

#include "platform/IcuIdentifier.h"
#include "platform/Services.h"

namespace tongwell::internal {
namespace {

std::optional<std::string> utf8(const icu::UnicodeString& text) {
  if (text.isBogus() || text.isEmpty()) return std::nullopt;
  std::string result;
  text.toUTF8String(result);
  return result;
}

// ICU's names in `locale` as a picker shows them; with `substitute`, the
// code stands in for a subtag ICU cannot name.
std::unique_ptr<icu::LocaleDisplayNames> openNames(const icu::Locale& locale, bool substitute) {
  std::array<UDisplayContext, 4> contexts{UDISPCTX_DIALECT_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                                          UDISPCTX_LENGTH_FULL,
                                          substitute ? UDISPCTX_SUBSTITUTE : UDISPCTX_NO_SUBSTITUTE};
  return std::unique_ptr<icu::LocaleDisplayNames>(icu::LocaleDisplayNames::createInstance(
      locale, contexts.data(), static_cast<int32_t>(contexts.size())));
}

}  // namespace

icu::Locale pickerLocale(std::string_view displayLanguage) {
  // The empty identifier is ICU's root, whose names are only codes.
  if (displayLanguage.empty()) return icu::Locale::getDefault();
  return platform::internal::icuLocale(displayLanguage).value_or(icu::Locale::getDefault());
}

PickerNames::PickerNames(std::string_view displayLanguage)
    : locale_(pickerLocale(displayLanguage)), names_(openNames(locale_, /*substitute=*/false)) {}

std::optional<std::string> PickerNames::name(std::string_view language) const {
  const std::optional<std::string> identifier = platform::internal::icuIdentifier(language);
  if (!names_ || !identifier || identifier->empty()) return std::nullopt;
  icu::UnicodeString text;
  names_->localeDisplayName(identifier->c_str(), text);
  if (const std::optional<std::string> name = utf8(text)) return name;
  // Only the language must have a name; the other subtags may stay codes.
  const icu::Locale locale(identifier->c_str());
  icu::UnicodeString languageName;
  names_->languageDisplayName(locale.getLanguage(), languageName);
  if (!utf8(languageName)) return std::nullopt;
  // Opened only for the few names that need it.
  if (!substituting_) substituting_ = openNames(locale_, /*substitute=*/true);
  if (!substituting_) return std::nullopt;
  substituting_->localeDisplayName(identifier->c_str(), text);
  return utf8(text);
}

std::optional<std::string> PickerNames::regionName(const std::string& region) const {
  if (!names_) return std::nullopt;
  icu::UnicodeString text;
  names_->regionDisplayName(region.c_str(), text);
  return utf8(text);
}

std::optional<std::string> PickerNames::scriptName(const std::string& script) const {
  if (!names_) return std::nullopt;
  icu::UnicodeString text;
  names_->scriptDisplayName(script.c_str(), text);
  return utf8(text);
}

std::optional<std::string> endonym(std::string_view language) {
  // A deprecated code ("iw", "mo") is named as its current one.
  const std::optional<std::string> canonical = platform::services().canonicalLanguageIdentifier(language);
  if (!canonical) return std::nullopt;
  // ICU's own name for a language it has no data for comes from its default
  // locale, so it is no endonym.
  const std::string base = platform::services().componentsFromIdentifier(*canonical).language;
  if (platform::internal::knownLocale(base) == nullptr) return std::nullopt;
  return PickerNames(*canonical).name(*canonical);
}

}  // namespace tongwell::internal
