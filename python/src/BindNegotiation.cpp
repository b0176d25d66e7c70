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

namespace tongwell::python {

// The package's named tuples that results are made of, in this order.
constexpr const char* kResultClasses[] = {"LanguageRange", "Negotiation", "LanguageChoice"};

// The named tuple class `name` of kResultClasses, once bindResults has read it.
inline pybind11::object& resultClass(std::string_view name) {
  static auto* classes = new pybind11::object[std::size(kResultClasses)];  // lives as long as the interpreter
  size_t index = 0;
  while (index + 1 < std::size(kResultClasses) && kResultClasses[index] != name) ++index;
  return classes[index];
}

}  // namespace tongwell::python

namespace pybind11::detail {

template <>
struct type_caster<tongwell::LanguageRange> {
  PYBIND11_TYPE_CASTER(tongwell::LanguageRange, const_name("LanguageRange"));
  bool load(handle, bool) { return false; }
  static handle cast(const tongwell::LanguageRange& range, return_value_policy, handle) {
    return tongwell::python::resultClass("LanguageRange")(range.range, range.weight).release();
  }
};

template <>
struct type_caster<tongwell::Negotiation> {
  PYBIND11_TYPE_CASTER(tongwell::Negotiation, const_name("Negotiation"));
  bool load(handle, bool) { return false; }
  static handle cast(const tongwell::Negotiation& negotiation, return_value_policy, handle) {
    const object kind =
        tongwell::python::enumMember("MatchKind", "EXACT").get_type()(static_cast<int>(negotiation.kind));
    return tongwell::python::resultClass("Negotiation")(negotiation.language, negotiation.preference,
                                                        negotiation.preferenceIndex, kind)
        .release();
  }
};

template <>
struct type_caster<tongwell::LanguageChoice> {
  PYBIND11_TYPE_CASTER(tongwell::LanguageChoice, const_name("LanguageChoice"));
  bool load(handle, bool) { return false; }
  static handle cast(const tongwell::LanguageChoice& choice, return_value_policy, handle) {
    return tongwell::python::resultClass("LanguageChoice")(choice.code, choice.name, choice.endonym,
                                                           choice.codeOnly)
        .release();
  }
};

}  // namespace pybind11::detail

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

namespace {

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

MatchKind matchKindFromCode(Code<"MatchKind"> code) {
  if (code.value < static_cast<int64_t>(MatchKind::Exact) ||
      code.value > static_cast<int64_t>(MatchKind::Default))
    throw py::value_error("not a MatchKind: " + std::to_string(code.value));
  return static_cast<MatchKind>(code.value);
}

// The results are the package's named tuples (LanguageRange, Negotiation,
// LanguageChoice), defined in Python before this module is loaded, so that
// they are frozen, hashable and comparable values with _asdict().
void bindResults(py::module_& module) {
  const py::module_ package = py::module_::import("tongwell");
  for (const char* name : kResultClasses) {
    resultClass(name) = package.attr(name);
    module.attr(name) = resultClass(name);
  }
}

NegotiationOptions options(const Text& defaultLanguage, Code<"MatchKind"> minimum) {
  return NegotiationOptions{std::string(defaultLanguage.view), matchKindFromCode(minimum)};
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
      [](const TextList& available, const Preferences& preferred, const Text& defaultLanguage,
         Code<"MatchKind"> minimum) {
        const NegotiationOptions chosen = options(defaultLanguage, minimum);
        GilRelease release;
        return negotiateLanguage(available.values, preferences(preferred), chosen);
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
        GilRelease release;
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
