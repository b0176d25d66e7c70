// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The library's integer codes as Python enum.IntEnum classes.
#ifndef TONGWELL_PYTHON_ENUMS_H_
#define TONGWELL_PYTHON_ENUMS_H_

#include <pybind11/pybind11.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tongwell::python {

// Adds RegionLanguageThreshold, RegionLanguageFilter, DayPeriodPosition,
// DisplayNameContext and DisplayNameLength to the module.
void bindEnums(pybind11::module_& module);

// A member of an enumeration: its name, its value and its label, the name the
// tool gives it ("popular", "list-or-menu").
struct IntEnumMember {
  const char* name;
  int64_t value;
  const char* label;
};

// An enum.IntEnum class `name` with the members' names and values, added to
// the module and shown as the module's own. Each member's `label` is its
// label, and from_label(text) the member that a label names.
pybind11::object addIntEnum(pybind11::module_& module, const char* name, const char* doc,
                            std::initializer_list<IntEnumMember> members);

// The member `member` of the enumeration `enumName`, for a default value.
pybind11::object enumMember(const char* enumName, const char* member);

// The value of the member of `enumName` that `label` names; absent when none does.
std::optional<int64_t> valueOfLabel(const char* enumName, std::string_view label);

// "all, minimum or popular": the labels of `enumName`.
std::string labelsOf(const char* enumName);

// The DayPeriodPosition member for a code, or the plain int for a code the
// enumeration does not name.
pybind11::object dayPeriodPosition(int64_t code);

// The name of an enumeration, as a template argument.
template <size_t N>
struct EnumName {
  char text[N];
  constexpr EnumName(const char (&name)[N]) {  // NOLINT: converts a literal on purpose
    for (size_t i = 0; i < N; ++i) text[i] = name[i];
  }
};

// An integer code argument of the enumeration `Name`: any int (its members
// are ints), or the label of a member, as the tool accepts it.
template <EnumName Name>
struct Code {
  int64_t value = 0;
};

}  // namespace tongwell::python

namespace pybind11::detail {

template <tongwell::python::EnumName Name>
struct type_caster<tongwell::python::Code<Name>> {
  PYBIND11_TYPE_CASTER(tongwell::python::Code<Name>, const_name(Name.text) + const_name(" | str"));

  // An int within 64 bits, or a label; an unknown label is a ValueError that
  // lists the labels.
  bool load(handle source, bool) {
    if (PyLong_Check(source.ptr())) {
      int overflow = 0;
      const long long number = PyLong_AsLongLongAndOverflow(source.ptr(), &overflow);
      if (overflow != 0 || (number == -1 && PyErr_Occurred())) {
        PyErr_Clear();
        return false;
      }
      value.value = number;
      return true;
    }
    if (!PyUnicode_Check(source.ptr())) return false;
    const std::string text = reinterpret_borrow<str>(source).cast<std::string>();
    const auto code = tongwell::python::valueOfLabel(Name.text, text);
    if (!code) {
      throw value_error("'" + text + "' is not a " + std::string(Name.text) +
                        " label: " + tongwell::python::labelsOf(Name.text));
    }
    value.value = *code;
    return true;
  }
};

}  // namespace pybind11::detail

#endif  // TONGWELL_PYTHON_ENUMS_H_
