// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Conversions between Python values and the library's value types.
//
// Text arguments accept a Python str only (bytes and other objects raise
// TypeError); absent is None. Lists accept any sequence of str except a str
// itself. Unordered sets come back as frozensets. Codes (Enums.h) accept an
// int or a label.
#ifndef TONGWELL_PYTHON_CASTERS_H_
#define TONGWELL_PYTHON_CASTERS_H_

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <tongwell/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Enums.h"

namespace tongwell::python {

// A Python str, read as UTF-8 and borrowed from the str object for the call.
struct Text {
  std::string_view view;
};

// An absent-or-present text argument.
using OptionalText = std::optional<Text>;

// A list of strings copied out of a Python sequence of str.
struct TextList {
  StringList values;
};

// An absent-or-present list argument.
using OptionalTextList = std::optional<TextList>;

// Preferences given as an Accept-Language header (a str) or as a list (any
// other sequence of str): one argument type, so that a call needs no second
// overload tried after the first fails.
struct Preferences {
  std::variant<Text, TextList> given;
};

inline StringArg arg(const OptionalText& text) {
  if (!text) return std::nullopt;
  return text->view;
}

inline OptionalStringList arg(const OptionalTextList& list) {
  if (!list) return std::nullopt;
  return list->values;
}

// The UTF-8 form of a str, borrowed from the object; absent for anything else
// or a str with lone surrogates (the error is cleared: the caller reports a
// TypeError).
inline std::optional<std::string_view> utf8View(pybind11::handle object) {
  if (!PyUnicode_Check(object.ptr())) return std::nullopt;
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(object.ptr(), &size);
  if (data == nullptr) {
    PyErr_Clear();
    return std::nullopt;
  }
  return std::string_view(data, static_cast<size_t>(size));
}

// A frozenset of the set's strings.
inline pybind11::frozenset toFrozenset(const StringSet& set) {
  pybind11::set result;
  for (const auto& value : set) result.add(pybind11::str(value));
  return pybind11::frozenset(result);
}

}  // namespace tongwell::python

namespace pybind11::detail {

template <>
struct type_caster<tongwell::python::Text> {
  PYBIND11_TYPE_CASTER(tongwell::python::Text, const_name("str"));

  bool load(handle source, bool) {
    const auto view = tongwell::python::utf8View(source);
    if (!view) return false;
    value.view = *view;
    return true;
  }
};

template <>
struct type_caster<tongwell::python::TextList> {
  PYBIND11_TYPE_CASTER(tongwell::python::TextList, const_name("Sequence[str]"));

  bool load(handle source, bool) {
    if (!isinstance<sequence>(source) || isinstance<str>(source) || isinstance<bytes>(source)) return false;
    const auto items = reinterpret_borrow<sequence>(source);
    value.values.clear();
    value.values.reserve(items.size());
    for (const auto item : items) {
      const auto view = tongwell::python::utf8View(item);
      if (!view) return false;
      value.values.emplace_back(*view);
    }
    return true;
  }
};

template <>
struct type_caster<tongwell::python::Preferences> {
  PYBIND11_TYPE_CASTER(tongwell::python::Preferences, const_name("str | Sequence[str]"));

  bool load(handle source, bool convert) {
    if (make_caster<tongwell::python::Text> header; header.load(source, convert)) {
      value.given = cast_op<tongwell::python::Text&>(header);
      return true;
    }
    make_caster<tongwell::python::TextList> list;
    if (!list.load(source, convert)) return false;
    value.given = std::move(cast_op<tongwell::python::TextList&>(list));
    return true;
  }
};

}  // namespace pybind11::detail

#endif  // TONGWELL_PYTHON_CASTERS_H_
