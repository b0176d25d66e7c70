// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Methods in CPython's own fast calling convention (METH_FASTCALL |
// METH_KEYWORDS), for the few calls whose work is so short that pybind11's
// dispatcher (its overload passes, keyword matching and argument vectors)
// would cost as much again: their arguments read by name, their errors
// raised as pybind11's would be.
#ifndef TONGWELL_PYTHON_FASTCALL_H_
#define TONGWELL_PYTHON_FASTCALL_H_

#include <pybind11/pybind11.h>

#include <array>
#include <cstring>
#include <new>

namespace tongwell::python {

// The arguments of one call, by the position of their names in the
// method's signature; nullptr for those not given. The first
// `PositionalCount` names may be given by position, the others by keyword only.
template <size_t Count, size_t PositionalCount>
struct FastArguments {
  std::array<PyObject*, Count> values{};

  // Reads a call's arguments; false, with a TypeError set as a Python
  // function's would be, for too many positional arguments, an unknown or
  // repeated keyword or a missing first argument.
  bool read(const char* method, const std::array<const char*, Count>& names, PyObject* const* args,
            Py_ssize_t positional, PyObject* keywords) {
    if (positional > static_cast<Py_ssize_t>(PositionalCount)) {
      PyErr_Format(PyExc_TypeError, "%s() takes %zu positional argument%s but %zd were given", method,
                   PositionalCount, PositionalCount == 1 ? "" : "s", positional);
      return false;
    }
    for (Py_ssize_t index = 0; index < positional; ++index) values[static_cast<size_t>(index)] = args[index];
    const Py_ssize_t named = keywords == nullptr ? 0 : PyTuple_GET_SIZE(keywords);
    for (Py_ssize_t index = 0; index < named; ++index) {
      PyObject* name = PyTuple_GET_ITEM(keywords, index);
      const size_t slot = slotOf(names, name);
      if (slot == Count) {
        PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", method, name);
        return false;
      }
      if (values[slot] != nullptr) {
        PyErr_Format(PyExc_TypeError, "%s() got multiple values for argument '%U'", method, name);
        return false;
      }
      values[slot] = args[positional + index];
    }
    if (values[0] == nullptr) {
      PyErr_Format(PyExc_TypeError, "%s() missing 1 required positional argument: '%s'", method, names[0]);
      return false;
    }
    return true;
  }

 private:
  static size_t slotOf(const std::array<const char*, Count>& names, PyObject* name) {
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(name, &size);
    if (text == nullptr) {
      PyErr_Clear();
      return Count;
    }
    for (size_t slot = 0; slot < Count; ++slot) {
      if (std::strlen(names[slot]) == static_cast<size_t>(size) && std::memcmp(names[slot], text, size) == 0)
        return slot;
    }
    return Count;
  }
};

// The TypeError of an argument of the wrong type; nullptr, for returning.
inline PyObject* argumentTypeError(const char* method, const char* argument, const char* expected,
                                   PyObject* given) {
  PyErr_Format(PyExc_TypeError, "%s() argument '%s' must be %s, not %s", method, argument, expected,
               Py_TYPE(given)->tp_name);
  return nullptr;
}

// The result of `call` (a new reference, or nullptr with an error set), with
// a C++ exception turned into the Python error pybind11 raises for it.
template <typename Call>
PyObject* guardedCall(Call call) noexcept {
  try {
    return call();
  } catch (pybind11::error_already_set& error) {
    error.restore();
  } catch (const pybind11::builtin_exception& error) {
    error.set_error();
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  } catch (const std::exception& error) {
    PyErr_SetString(PyExc_RuntimeError, error.what());
  }
  return nullptr;
}

// Adds `definition` (which lives as long as the interpreter) to `owner` as a method.
inline void addFastMethod(pybind11::handle owner, PyMethodDef& definition) {
  PyObject* method = PyDescr_NewMethod(reinterpret_cast<PyTypeObject*>(owner.ptr()), &definition);
  if (method == nullptr) throw pybind11::error_already_set();
  owner.attr(definition.ml_name) = pybind11::reinterpret_steal<pybind11::object>(method);
}

}  // namespace tongwell::python

#endif  // TONGWELL_PYTHON_FASTCALL_H_
