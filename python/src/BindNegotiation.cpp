// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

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
#include "Results.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

namespace {

// Exposes header parsing, negotiation, fallback chains and language pickers as module functions
// over the C++ library. The enum is made first, because a default argument is looked up in it,
// then the result classes are fetched from the Python package, then the functions are added. In a
// call, arguments are converted with the GIL held, the library works with it released, and results
// turn into Python objects after it is taken back.
void bindMatchKind(py::module_& module) {
  addIntEnum(module, "MatchKind",
             "How closely the negotiated language matches the preference it serves, closest first; the\n"
             "tool writes each as its label.",
             {{"EXACT", static_cast<int64_t>(MatchKind::Exact), "exact"},
              {"REGION", static_cast<int64_t>(MatchKind::Region), "region"},
              {"SCRIPT", static_cast<int64_t>(MatchKind::Script), "script"},
              {"RELATED", static_cast<int64_t>(MatchKind::Related), "related"},
              {"DEFAULT", static_cast<int64_t>(MatchKind::Default), "default"}});
}

// The results are the package's named tuples (LanguageRange, Negotiation,
// LanguageChoice), defined in Python before this module is loaded, so that
// they are frozen, hashable and comparable values with _asdict().
void bindResults(py::module_& module) {
  // When the package's own import is what loads this module, Python returns the partly initialised
  // package here. The classes must therefore be set on it before that point; a missing one raises
  // AttributeError and the module fails to load.
  const py::module_ package = py::module_::import("tongwell");
  for (const char* name : kResultClasses) {
    // The class is stored for the C++ side and published under the same name on the module, so
    // both refer to one Python class.
    resultClass(name) = package.attr(name);
    module.attr(name) = resultClass(name);
  }
}

void defineNegotiateLanguage(py::module_& module) {
  module.def(
      "negotiate_language",
      [](const TextList& available, const Preferences& preferred, const Text& defaultLanguage,
         Code<"MatchKind"> minimum) {
        // The options are built while the GIL is still held, which is why this function releases
        // it by hand below instead of using the ReleaseGil guard. The release object is destroyed
        // when the lambda returns or throws, so the GIL is back before the result is converted or
        // an exception is translated.
        const NegotiationOptions chosen = negotiationOptions(defaultLanguage, minimum);
        GilRelease release;
        return withPreferences(
            preferred, [&](const auto& given) { return negotiateLanguage(available.values, given, chosen); });
      },
      "available"_a, "preferred"_a, py::kw_only(), "default_language"_a = "",
      "minimum"_a = enumMember("MatchKind", "RELATED"),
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
  defineNegotiateLanguage(module);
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
        GilRelease release;
        // None and an empty list differ here: None selects the overload that covers the supported
        // languages, while [] goes to the other one as an empty list.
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
        // Both views borrow from the caller's str objects, which the running call keeps alive
        // while the GIL is released.
        return findLanguages(query.view, displayLanguage.view);
      },
      "query"_a, "display_language"_a = "", ReleaseGil(),
      "The languages that `query` finds by code or by name (in the display language, in English or\n"
      "in the language itself, ignoring case and accents), best first. Empty for a query with no\n"
      "letter or digit.");
}

}  // namespace

void bindNegotiation(py::module_& module) {
  // Must come before bindNegotiationFunctions, whose `minimum` default is read from MatchKind at
  // registration, not at call time.
  bindMatchKind(module);
  bindResults(module);
  bindNegotiationFunctions(module);
  bindChoiceFunctions(module);
}

}  // namespace tongwell::python
