// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// LanguageMatcher: an available list prepared once for many preference lists
// and many negotiations.
#include <tongwell/LanguageMatcher.h>
#include <tongwell/Negotiation.h>

#include <string>
#include <string_view>

#include "Bindings.h"
#include "Casters.h"
#include "Enums.h"
#include "Results.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

namespace {

// One overload of LanguageMatcher.negotiate, for preferences given as a
// header (Text) or as a list (TextList).
template <typename Preferences>
void defineNegotiate(py::class_<LanguageMatcher>& matcher) {
  matcher.def(
      "negotiate",
      [](const LanguageMatcher& self, const Preferences& preferred, const Text& defaultLanguage,
         Code<"MatchKind"> minimum) {
        const NegotiationOptions options = negotiationOptions(defaultLanguage, minimum);
        Negotiation negotiation;
        {
          py::gil_scoped_release release;
          negotiation = self.negotiate(preferences(preferred), options);
        }
        return negotiation;
      },
      "preferred"_a, py::kw_only(), "default_language"_a = "",
      "minimum"_a = enumMember("MatchKind", "RELATED"),
      "What negotiate_language(available, preferred, ...) answers, from the prepared list: the\n"
      "preferences are a list, or an Accept-Language header as a str.");
}

}  // namespace

void bindMatcher(py::module_& module) {
  py::class_<LanguageMatcher> matcher(
      module, "LanguageMatcher",
      "The available languages, read and prepared for matching once; one matcher may\n"
      "be used from several threads at once.");
  matcher
      .def(py::init([](const OptionalTextList& available) {
             return withoutGil([&] { return LanguageMatcher(arg(available)); });
           }),
           "available"_a, "Prepares matching against `available`; None counts as an empty list.")
      .def(
          "matched_languages",
          [](const LanguageMatcher& self, const OptionalTextList& preferred) {
            return self.matchedLanguages(arg(preferred));
          },
          "preferred"_a, ReleaseGil(),
          "The same list as matched_languages_from_available_languages(available, preferred): the\n"
          "available languages that serve the preferred ones, in the order of the first preferred\n"
          "language each serves, without duplicates. Empty for None.");
  defineNegotiate<Text>(matcher);
  defineNegotiate<TextList>(matcher);
}

}  // namespace tongwell::python
