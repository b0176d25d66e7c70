// Language names as a picker shows them: ICU's dialect names ("British
// English", "Österreichisches Deutsch") capitalized for a list or menu, and
// nothing, rather than the code, where ICU has no name for the language.
#ifndef TONGWELL_NEGOTIATION_PICKERNAMES_H_
#define TONGWELL_NEGOTIATION_PICKERNAMES_H_

#include <unicode/locdspnm.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tongwell::internal {

// The ICU locale of a display language; ICU's default locale for an empty or
// unreadable one.
icu::Locale pickerLocale(std::string_view displayLanguage);

// Names in one display language; the ICU object is opened once and kept.
class PickerNames {
 public:
  // For an empty or unreadable display language, ICU's default locale's names.
  explicit PickerNames(std::string_view displayLanguage);

  // The name of `language` (either separator form), with the codes of
  // subtags that ICU cannot name ("English (XY)"); absent when it is
  // unreadable or ICU cannot name its language subtag.
  std::optional<std::string> name(std::string_view language) const;

  // The name of a region ("AT") or script ("Hant"); absent when ICU has none.
  std::optional<std::string> regionName(const std::string& region) const;
  std::optional<std::string> scriptName(const std::string& script) const;

 private:
  icu::Locale locale_;
  std::unique_ptr<icu::LocaleDisplayNames> names_;  // nothing for what has no name
  // The code for what has no name; opened at the first name that needs it.
  mutable std::unique_ptr<icu::LocaleDisplayNames> substituting_;
};

// The name of `language` in itself ("Deutsch"); absent as for
// PickerNames::name, and when ICU has no data of the language's own, as it
// would answer in its default locale.
std::optional<std::string> endonym(std::string_view language);

}  // namespace tongwell::internal

#endif  // TONGWELL_NEGOTIATION_PICKERNAMES_H_
