// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The tongwell._native extension module; the tongwell package re-exports it.
#include <pybind11/pybind11.h>

#include "Bindings.h"
#include "Enums.h"

PYBIND11_MODULE(_native, module) {
  module.doc() = "Language and region utilities: the tongwell library for Python.";
  tongwell::python::bindEnums(module);
  tongwell::python::bindLanguages(module);
  tongwell::python::bindRegions(module);
  tongwell::python::bindNames(module);
  tongwell::python::bindLocale(module);
  tongwell::python::bindCarousel(module);
  tongwell::python::bindNegotiation(module);
  tongwell::python::bindMatcher(module);
}
