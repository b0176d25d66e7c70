// Languages that a user of another language is likely to want as well: the
// Latin-script forms of several Indic languages and Urdu, and Cantonese for
// Chinese as used in Hong Kong and Macao.
#ifndef TONGWELL_DATA_RELATEDLANGUAGES_H_
#define TONGWELL_DATA_RELATEDLANGUAGES_H_

#include <optional>
#include <span>
#include <string_view>

namespace tongwell::data {

struct RelatedLanguagesRow {
  std::string_view language;
  std::span<const std::string_view> related;  // in table order, never empty
};

// Every row, in table order: the order in which the keys are offered to the
// matcher. Table order is also ascending byte order of language, which the
// lookup relies on.
std::span<const RelatedLanguagesRow> relatedLanguages();

// Returns the related languages of `language` in table order; absent when
// `language` is not a key (exact comparison).
std::optional<std::span<const std::string_view>> findRelatedLanguages(std::string_view language);

}  // namespace tongwell::data

#endif  // TONGWELL_DATA_RELATEDLANGUAGES_H_
