// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// LanguageMatcher: an available list prepared once for many preference lists
// and many negotiations.
#include <tongwell/LanguageMatcher.h>
#include <tongwell/Negotiation.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Bindings.h"
#include "Casters.h"
#include "Enums.h"
#include "FastCall.h"
#include "Results.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

namespace {

constexpr const char* kNegotiate = "negotiate";
constexpr std::array<const char*, 3> kNegotiateArguments{"preferred", "default_language", "minimum"};

// The negotiation for `preferred` (a header or a list), the GIL released.
Negotiation negotiated(const LanguageMatcher& matcher, const Preferences& preferred,
                       const NegotiationOptions& options) {
  GilRelease release;
  return withPreferences(preferred, [&](const auto& given) { return matcher.negotiate(given, options); });
}

// The options given to negotiate; absent, with the error set, for an
// argument of the wrong type.
std::optional<NegotiationOptions> negotiateOptions(PyObject* defaultLanguage, PyObject* minimum) {
  py::detail::make_caster<Text> language;
  if (defaultLanguage != nullptr && !language.load(defaultLanguage, false)) {
    argumentTypeError(kNegotiate, "default_language", "str", defaultLanguage);
    return std::nullopt;
  }
  py::detail::make_caster<Code<"MatchKind">> kind;
  if (minimum != nullptr && !kind.load(minimum, false)) {
    argumentTypeError(kNegotiate, "minimum", "MatchKind or str", minimum);
    return std::nullopt;
  }
  return negotiationOptions(defaultLanguage == nullptr ? Text{} : py::detail::cast_op<Text&>(language),
                            minimum == nullptr ? Code<"MatchKind">{static_cast<int64_t>(MatchKind::Related)}
                                               : py::detail::cast_op<Code<"MatchKind">&>(kind));
}

// The error for a `preferred` that is neither a str nor a sequence of str:
// the item that is not a str, or text that is not valid Unicode, named.
PyObject* preferredError(PyObject* given) {
  if (PyUnicode_Check(given)) {
    PyErr_Format(PyExc_ValueError, "%s() argument 'preferred' is not valid Unicode", kNegotiate);
    return nullptr;
  }
  if (PySequence_Check(given) && !PyBytes_Check(given)) {
    const Py_ssize_t size = PySequence_Size(given);
    for (Py_ssize_t index = 0; index < size; ++index) {
      const auto item = py::reinterpret_steal<py::object>(PySequence_GetItem(given, index));
      if (item && utf8View(item)) continue;
      PyErr_Clear();
      if (item && PyUnicode_Check(item.ptr())) {
        PyErr_Format(PyExc_ValueError, "%s() item %zd of argument 'preferred' is not valid Unicode",
                     kNegotiate, index);
      } else {
        PyErr_Format(PyExc_TypeError, "%s() item %zd of argument 'preferred' must be str, not %s", kNegotiate,
                     index, item ? Py_TYPE(item.ptr())->tp_name : "absent");
      }
      return nullptr;
    }
    PyErr_Clear();
  }
  return argumentTypeError(kNegotiate, "preferred", "str or a sequence of str", given);
}

// LanguageMatcher.negotiate(preferred, *, default_language="", minimum=MatchKind.RELATED).
PyObject* negotiate(PyObject* self, PyObject* const* args, Py_ssize_t positional, PyObject* keywords) {
  return guardedCall([&]() -> PyObject* {
    FastArguments<kNegotiateArguments.size(), 1> given;
    if (!given.read(kNegotiate, kNegotiateArguments, args, positional, keywords)) return nullptr;
    const auto options = negotiateOptions(given.values[1], given.values[2]);
    if (!options) return nullptr;
    // The method's descriptor has checked the type of self; an instance
    // whose C++ value was never made makes cast_op raise.
    py::detail::make_caster<LanguageMatcher> matcherCaster;
    matcherCaster.load(self, false);
    const auto& matcher = py::detail::cast_op<const LanguageMatcher&>(matcherCaster);
    py::detail::make_caster<Preferences> preferred;
    if (!preferred.load(given.values[0], false)) return preferredError(given.values[0]);
    const Negotiation negotiation =
        negotiated(matcher, py::detail::cast_op<Preferences&>(preferred), *options);
    return py::detail::make_caster<Negotiation>::cast(negotiation, py::return_value_policy::move, {}).ptr();
  });
}

PyMethodDef negotiateDefinition{
    kNegotiate, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(negotiate)),
    METH_FASTCALL | METH_KEYWORDS,
    "negotiate($self, /, preferred, *, default_language='', minimum=tongwell.MatchKind.RELATED)\n--\n\n"
    "What negotiate_language(available, preferred, ...) answers, from the prepared list: the\n"
    "preferences are a list, or an Accept-Language header as a str (str | Sequence[str]);\n"
    "default_language is a str, minimum a MatchKind or its label."};

// The languages of an Accept-Language header, highest weight first; the
// wildcard names no language and is left out.
StringList headerLanguages(std::string_view header) {
  StringList languages;
  for (LanguageRange& range : parseAcceptLanguage(header)) {
    if (range.range != "*") languages.push_back(std::move(range.range));
  }
  return languages;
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
          "language each serves, without duplicates. Empty for None.")
      .def(
          "matched_languages",
          [](const LanguageMatcher& self, const Text& acceptLanguage) {
            return self.matchedLanguages(headerLanguages(acceptLanguage.view));
          },
          "preferred"_a, ReleaseGil(),
          "The same list for the languages of an Accept-Language header, highest weight first (the\n"
          "wildcard names none).");
  addFastMethod(matcher, negotiateDefinition);
}

}  // namespace tongwell::python
