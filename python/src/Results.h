// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The results of negotiation and pickers as the package's named tuples, and
// the arguments every negotiating function reads; shared by the module
// functions and LanguageMatcher.
#ifndef TONGWELL_PYTHON_RESULTS_H_
#define TONGWELL_PYTHON_RESULTS_H_

#include <pybind11/pybind11.h>
#include <tongwell/LanguageChoices.h>
#include <tongwell/Negotiation.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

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

// A new instance of a result class holding `fields`: what the class's own
// __new__ makes (it hands its fields to tuple.__new__), without running that
// Python function, which costs more than most calls' own work.
template <typename... Fields>
pybind11::handle newResult(const pybind11::object& resultClass, Fields&&... fields) {
  const pybind11::tuple items = pybind11::make_tuple(std::forward<Fields>(fields)...);
  const pybind11::tuple arguments = pybind11::make_tuple(items);
  auto* type = reinterpret_cast<PyTypeObject*>(resultClass.ptr());
  PyObject* result = PyTuple_Type.tp_new(type, arguments.ptr(), nullptr);
  if (result == nullptr) throw pybind11::error_already_set();
  return result;
}

// The MatchKind member of a kind, read once from the enum class (which lives
// as long as the interpreter).
inline const pybind11::object& matchKindMember(MatchKind kind) {
  static const auto* members = new std::array<pybind11::object, 5>{
      enumMember("MatchKind", "EXACT"), enumMember("MatchKind", "REGION"), enumMember("MatchKind", "SCRIPT"),
      enumMember("MatchKind", "RELATED"), enumMember("MatchKind", "DEFAULT")};
  return (*members)[static_cast<size_t>(kind) < members->size() ? static_cast<size_t>(kind)
                                                                : members->size() - 1];
}

// The options of a negotiation; ValueError for a code that names no kind.
inline NegotiationOptions negotiationOptions(const Text& defaultLanguage, Code<"MatchKind"> minimum) {
  if (minimum.value < static_cast<int64_t>(MatchKind::Exact) ||
      minimum.value > static_cast<int64_t>(MatchKind::Default))
    throw pybind11::value_error("not a MatchKind: " + std::to_string(minimum.value));
  return NegotiationOptions{std::string(defaultLanguage.view), static_cast<MatchKind>(minimum.value)};
}

// The preferences negotiation reads: an Accept-Language header or a list.
inline std::string_view preferences(const Text& acceptLanguage) { return acceptLanguage.view; }
inline const StringList& preferences(const TextList& preferred) { return preferred.values; }

// What `call` answers for the preferences as they were given, a header or a list.
template <typename Call>
auto withPreferences(const Preferences& preferred, Call call) {
  return std::visit([&](const auto& given) { return call(preferences(given)); }, preferred.given);
}

}  // namespace tongwell::python

namespace pybind11::detail {

template <>
struct type_caster<tongwell::LanguageRange> {
  PYBIND11_TYPE_CASTER(tongwell::LanguageRange, const_name("LanguageRange"));
  bool load(handle, bool) { return false; }
  static handle cast(const tongwell::LanguageRange& range, return_value_policy, handle) {
    return tongwell::python::newResult(tongwell::python::resultClass("LanguageRange"), range.range,
                                       range.weight);
  }
};

template <>
struct type_caster<tongwell::Negotiation> {
  PYBIND11_TYPE_CASTER(tongwell::Negotiation, const_name("Negotiation"));
  bool load(handle, bool) { return false; }
  static handle cast(const tongwell::Negotiation& negotiation, return_value_policy, handle) {
    return tongwell::python::newResult(tongwell::python::resultClass("Negotiation"), negotiation.language,
                                       negotiation.preference, negotiation.preferenceIndex,
                                       tongwell::python::matchKindMember(negotiation.kind));
  }
};

template <>
struct type_caster<tongwell::LanguageChoice> {
  PYBIND11_TYPE_CASTER(tongwell::LanguageChoice, const_name("LanguageChoice"));
  bool load(handle, bool) { return false; }
  static handle cast(const tongwell::LanguageChoice& choice, return_value_policy, handle) {
    return tongwell::python::newResult(tongwell::python::resultClass("LanguageChoice"), choice.code,
                                       choice.name, choice.endonym, choice.codeOnly);
  }
};

}  // namespace pybind11::detail

#endif  // TONGWELL_PYTHON_RESULTS_H_
