#include "negotiation/PickerNames.h"

#include <array>

#include "platform/IcuIdentifier.h"

namespace tongwell::internal {
namespace {

std::optional<std::string> utf8(const icu::UnicodeString& text) {
  if (text.isBogus() || text.isEmpty()) return std::nullopt;
  std::string result;
  text.toUTF8String(result);
  return result;
}

}  // namespace

PickerNames::PickerNames(std::string_view displayLanguage) {
  const icu::Locale locale = platform::internal::icuLocale(displayLanguage).value_or(icu::Locale::getRoot());
  std::array<UDisplayContext, 4> contexts{UDISPCTX_DIALECT_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                                          UDISPCTX_LENGTH_FULL, UDISPCTX_NO_SUBSTITUTE};
  const auto size = static_cast<int32_t>(contexts.size());
  names_.reset(icu::LocaleDisplayNames::createInstance(locale, contexts.data(), size));
  contexts.back() = UDISPCTX_SUBSTITUTE;
  substituting_.reset(icu::LocaleDisplayNames::createInstance(locale, contexts.data(), size));
}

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
  if (!substituting_ || !utf8(languageName)) return std::nullopt;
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
  const std::optional<std::string> identifier = platform::internal::icuIdentifier(language);
  if (!identifier) return std::nullopt;
  // ICU's own name for a language it has no data for comes from its default
  // locale, so it is no endonym.
  if (platform::internal::knownLocale(icu::Locale(identifier->c_str()).getLanguage()) == nullptr)
    return std::nullopt;
  return PickerNames(language).name(language);
}

}  // namespace tongwell::internal
