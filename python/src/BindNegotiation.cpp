// Language negotiation and language pickers: Accept-Language parsing, the
// negotiated language with its explanation, fallback chains, the user's
// languages, picker entries and language search. Results are immutable.
#include <pybind11/operators.h>
#include <tongwell/LanguageChoices.h>
#include <tongwell/Negotiation.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Bindings.h"
#include "Casters.h"
#include "Enums.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

namespace {

// The MatchKind IntEnum, kept for the conversion of results.
py::object& matchKindClass() {
  static py::object* enumClass = new py::object();  // lives as long as the interpreter
  return *enumClass;
}

void bindMatchKind(py::module_& module) {
  matchKindClass() =
      addIntEnum(module, "MatchKind",
                 "How closely the negotiated language matches the preference it serves, closest first; the\n"
                 "tool writes each as its name in lower case.",
                 {{"EXACT", static_cast<int64_t>(MatchKind::Exact)},
                  {"REGION", static_cast<int64_t>(MatchKind::Region)},
                  {"SCRIPT", static_cast<int64_t>(MatchKind::Script)},
                  {"RELATED", static_cast<int64_t>(MatchKind::Related)},
                  {"DEFAULT", static_cast<int64_t>(MatchKind::Default)}});
}

py::object matchKind(MatchKind kind) { return matchKindClass()(static_cast<int>(kind)); }

MatchKind matchKindFromInt(int value) {
  if (value < static_cast<int>(MatchKind::Exact) || value > static_cast<int>(MatchKind::Default)) {
    throw py::value_error("not a MatchKind: " + std::to_string(value));
  }
  return static_cast<MatchKind>(value);
}

void bindResults(py::module_& module) {
  py::class_<LanguageRange>(module, "LanguageRange", "One language range of an Accept-Language header.")
      .def_readonly("range", &LanguageRange::range, "Hyphen form in conventional case (\"fr-CH\"), or \"*\".")
      .def_readonly("weight", &LanguageRange::weight, "The weight, in (0, 1].")
      .def(py::self == py::self)
      .def("__repr__", [](const LanguageRange& self) {
        return "LanguageRange(range=" + std::string(py::repr(py::str(self.range))) +
               ", weight=" + std::string(py::repr(py::float_(self.weight))) + ")";
      });
  py::class_<Negotiation>(module, "Negotiation", "The language to serve and why.")
      .def_readonly("language", &Negotiation::language,
                    "An available language, or the default one; empty only when there is neither.")
      .def_readonly("preference", &Negotiation::preference,
                    "The preference served as the caller wrote it; None when none is served.")
      .def_readonly("preference_index", &Negotiation::preferenceIndex,
                    "The position of that preference; None with the preference.")
      .def_property_readonly(
          "kind", [](const Negotiation& self) { return matchKind(self.kind); },
          "How closely the language matches the preference (MatchKind).")
      .def(py::self == py::self)
      .def("__repr__", [](const Negotiation& self) {
        return "Negotiation(language=" + std::string(py::repr(py::str(self.language))) +
               ", kind=" + std::string(py::repr(matchKind(self.kind))) + ")";
      });
  py::class_<LanguageChoice>(module, "LanguageChoice", "One entry of a language picker.")
      .def_readonly("code", &LanguageChoice::code, "The identifier as given.")
      .def_readonly("name", &LanguageChoice::name, "The name in the display language, unique in its list.")
      .def_readonly("endonym", &LanguageChoice::endonym, "The name in the language itself.")
      .def_readonly("code_only", &LanguageChoice::codeOnly,
                    "No data names the language: the name is the code.")
      .def(py::self == py::self)
      .def("__repr__", [](const LanguageChoice& self) {
        return "LanguageChoice(code=" + std::string(py::repr(py::str(self.code))) +
               ", name=" + std::string(py::repr(py::str(self.name))) + ")";
      });
}

NegotiationOptions options(const Text& defaultLanguage, int minimum) {
  return NegotiationOptions{std::string(defaultLanguage.view), matchKindFromInt(minimum)};
}

// The preferences that negotiateLanguage reads: an Accept-Language header or a list.
std::string_view preferences(const Text& acceptLanguage) { return acceptLanguage.view; }
const StringList& preferences(const TextList& preferred) { return preferred.values; }

// One overload of negotiate_language, for preferences given as a header (Text)
// or as a list (TextList).
template <typename Preferences>
void defineNegotiateLanguage(py::module_& module) {
  module.def(
      "negotiate_language",
      [](const TextList& available, const Preferences& preferred, const Text& defaultLanguage, int minimum) {
        const NegotiationOptions chosen = options(defaultLanguage, minimum);
        py::gil_scoped_release release;
        return negotiateLanguage(available.values, preferences(preferred), chosen);
      },
      "available"_a, "preferred"_a, py::kw_only(), "default_language"_a = "",
      "minimum"_a = static_cast<int>(MatchKind::Related),
      "The one available language that best serves the preferred languages (a list, or an\n"
      "Accept-Language header as a str), most preferred first, accepting matches at least as close\n"
      "as `minimum`; `default_language` (else the first available language) when none is served.");
}

void bindNegotiationFunctions(py::module_& module) {
  module.def(
      "parse_accept_language", [](const Text& header) { return parseAcceptLanguage(header.view); },
      "header"_a, ReleaseGil(),
      "The ranges of an Accept-Language header, highest weight first and ties in header order,\n"
      "without those of weight 0. Lenient; empty for an empty or wholly malformed header.");
  defineNegotiateLanguage<Text>(module);
  defineNegotiateLanguage<TextList>(module);
  module.def(
      "fallback_chain", [](const Text& language) { return fallbackChain(language.view); }, "language"_a,
      ReleaseGil(),
      "The identifiers to try for a translation catalogue, most specific first, ending before\n"
      "root (zh-HK gives zh-HK, zh-Hant). Empty for an identifier that is not well formed.");
  module.def(
      "user_languages", [] { return userLanguages(); }, ReleaseGil(),
      "The user's effective preferred languages, most preferred first; empty only when memory runs out.");
}

void bindChoiceFunctions(py::module_& module) {
  module.def(
      "language_choices",
      [](const OptionalTextList& languages, const Text& displayLanguage) {
        py::gil_scoped_release release;
        if (!languages) return languageChoices(displayLanguage.view);
        return languageChoices(languages->values, displayLanguage.view);
      },
      "languages"_a = py::none(), "display_language"_a = "",
      "The picker entries of `languages` (every supported language when None), repeats left out,\n"
      "sorted by their names in the display language's collation; shared names get the region,\n"
      "script or code that tells them apart.");
  module.def(
      "find_languages",
      [](const Text& query, const Text& displayLanguage) {
        return findLanguages(query.view, displayLanguage.view);
      },
      "query"_a, "display_language"_a = "", ReleaseGil(),
      "The languages that `query` finds by code or by name (in the display language, in English or\n"
      "in the language itself, ignoring case and accents), best first. Empty for a query with no\n"
      "letter or digit.");
}

}  // namespace

void bindNegotiation(py::module_& module) {
  bindMatchKind(module);
  bindResults(module);
  bindNegotiationFunctions(module);
  bindChoiceFunctions(module);
}

}  // namespace tongwell::python
