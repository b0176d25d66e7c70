// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Supported languages, identifier transforms, language lists, related and
// spoken languages.
#include <tongwell/TongwellExtensions.h>

#include "Bindings.h"
#include "Casters.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;
using TE = TongwellExtensions;

namespace {

void bindIdentifiers(py::module_& module) {
  // Only the library call runs without the GIL. Building the frozenset creates Python objects, so
  // it happens after the GIL is back, and ReleaseGil, which covers a whole body, is not used here.
  module.def(
      "supported_languages", [] { return toFrozenset(withoutGil([] { return TE::supportedLanguages(); })); },
      "The identifiers of every language that the library supports (such as \"en\", \"en-US\",\n"
      "\"zh-Hant-TW\"), as a frozenset. Never empty.");
  // ReleaseGil covers the body alone: the argument is converted before it and the result after it,
  // both with the GIL. Such a body must not touch a Python object, which holds for the other
  // functions bound this way too.
  module.def(
      "exemplar_for_language",
      [](const OptionalText& language) { return TE::exemplarForLanguage(arg(language)); }, "language"_a,
      ReleaseGil(),
      "A short sample of the language's script (\"A\", \"Б\", \"あア児竃\"). None when the argument is\n"
      "None or neither it nor its canonical form is supported.");
  module.def(
      "base_language_from_language",
      [](const OptionalText& language) { return TE::baseLanguageFromLanguage(arg(language)); }, "language"_a,
      ReleaseGil(),
      "The language and likely script of an identifier without its region (zh-TW -> \"zh-Hant\",\n"
      "ace-ID -> \"ace\"). An argument with neither region nor script (\"en\"), an empty one and None\n"
      "come back unchanged.");
  module.def(
      "script_code_from_language",
      [](const OptionalText& language) { return TE::scriptCodeFromLanguage(arg(language)); }, "language"_a,
      ReleaseGil(),
      "The four-letter script of the identifier after likely-subtag expansion (\"Latn\", \"Hant\");\n"
      "None when the argument is None or has none.");
  // Neither argument has a default, so a caller must pass None explicitly for an absent region.
  // With zh-TW and HK the result starts from the base language zh-Hant, so the script that the old
  // region implied is kept.
  module.def(
      "language_from_language",
      [](const OptionalText& language, const OptionalText& region) {
        return TE::languageFromLanguage(arg(language), arg(region));
      },
      "language"_a, "region"_a, ReleaseGil(),
      "The base language of `language` with `region` (its region replaced); `language` unchanged\n"
      "when either argument is None or empty.");
}

// Most lists here are optional, and arg() passes on whether the list was None. Whether None
// differs from an empty list is up to each library function.
void bindLanguageLists(py::module_& module) {
  module.def(
      "minimized_languages_from_languages",
      [](const OptionalTextList& languages) { return TE::minimizedLanguagesFromLanguages(arg(languages)); },
      "languages"_a, ReleaseGil(),
      "The user's languages reduced to at most four entries of the library's minimized-language\n"
      "vocabulary and their base languages. Empty for an empty list or None; the list without\n"
      "duplicates when no reduction can be made.");
  module.def(
      "device_language", [] { return TE::deviceLanguage(); }, ReleaseGil(),
      "The device language as the platform reports it, unchanged.");
  // The first call does the work for the whole process. With the GIL released, a slow first call
  // does not stop the other Python threads.
  module.def(
      "base_system_languages", [] { return TE::baseSystemLanguages(); }, ReleaseGil(),
      "The base languages of the platform's system languages, in their order and without\n"
      "duplicates. Computed at the first call in the process; empty when the platform names none.");
  module.def(
      "matched_languages_from_available_languages",
      [](const OptionalTextList& available, const OptionalTextList& preferred) {
        // Both lists hold language identifiers, so swapping them would compile and run. The
        // available languages come first, and the result is drawn from them in the order of the
        // preferred ones.
        return TE::matchedLanguagesFromAvailableLanguages(arg(available), arg(preferred));
      },
      "available"_a, "preferred"_a, ReleaseGil(),
      "The available languages that serve the preferred languages, ordered by the first preferred\n"
      "language each serves, without duplicates. None counts as an empty list; the result is\n"
      "never None.");
  module.def(
      "related_languages_for_language",
      [](const OptionalText& language) { return TE::relatedLanguagesForLanguage(arg(language)); },
      "language"_a, ReleaseGil(),
      "The related languages of `language` (hi -> \"hi-Latn\"), carrying its region over\n"
      "(hi-IN -> \"hi-Latn-IN\"). Empty when it has none or is None.");
  module.def(
      "languages_by_adding_related_languages_to_languages",
      [](const OptionalTextList& languages) {
        return TE::languagesByAddingRelatedLanguagesToLanguages(arg(languages));
      },
      "languages"_a, ReleaseGil(),
      "Every language of the list and its related languages, without duplicates: a romanized\n"
      "related language comes just before its language when the list's first language is in Latin\n"
      "script, just after it otherwise. Empty for an empty list or None.");
  // Takes a plain list rather than an optional one, so there is no absent case to pass on. The
  // result lines up with the input by position, and a language without an abbreviation still takes
  // its place as "".
  module.def(
      "abbreviations_for_languages",
      [](const TextList& languages, bool minimizeVariants) {
        // For example, en-US alone gives "EN US", shortened to "EN" with minimizeVariants. If a
        // second entry also starts with "EN", the region stays, since the short forms could not be
        // told apart.
        return TE::abbreviationsForLanguages(languages.values, minimizeVariants);
      },
      "languages"_a, "minimize_variants"_a = false, ReleaseGil(),
      "One short abbreviation per language, in order: the language's own entry (\"EN US\", \"한\"),\n"
      "else its base language's, else its upper-cased ISO 639 code, else \"\". With\n"
      "`minimize_variants`, \"EN US\" becomes \"EN\" wherever no other entry starts with \"EN\".");
}

void bindSpokenLanguages(py::module_& module) {
  module.def(
      "spoken_languages_for_language",
      [](const OptionalText& language) { return TE::spokenLanguagesForLanguage(arg(language)); },
      "language"_a, ReleaseGil(),
      "The spoken languages of a written language (\"zh-Hant-TW\" -> \"cmn-TW\", \"en-US\" -> \"en\").\n"
      "Empty when the argument is None or has no language code.");
  // Duplicates are dropped, so the result cannot be matched to the input by position. For example,
  // en-US and zh-Hant-TW give "en" and "cmn-TW", and a second en-US adds nothing.
  module.def(
      "spoken_languages_for_languages",
      [](const TextList& languages, bool includeLanguagesForRegion) {
        return TE::spokenLanguagesForLanguages(languages.values, includeLanguagesForRegion);
      },
      "languages"_a, "include_languages_for_region"_a = false, ReleaseGil(),
      "The spoken languages of every language, in order and without duplicates; with\n"
      "`include_languages_for_region`, followed by those of the languages used in the regions that\n"
      "the languages name.");
  // The inner lambda returns the address because a lambda's deduced return type drops references,
  // and returning the set itself would copy it. The set is computed once and stays for the
  // process, so the pointer is still good when the frozenset is built with the GIL held.
  module.def(
      "available_spoken_languages",
      [] { return toFrozenset(*withoutGil([] { return &TE::availableSpokenLanguages(); })); },
      "Every spoken language of the platform's locales, as a frozenset. Computed once per process.");
}

}  // namespace

// The three groups only add functions to the module and register no types, so their order does not
// matter.
void bindLanguages(py::module_& module) {
  bindIdentifiers(module);
  bindLanguageLists(module);
  bindSpokenLanguages(module);
}

}  // namespace tongwell::python
