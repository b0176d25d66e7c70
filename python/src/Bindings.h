// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The parts of the module, each adding its names to it.
#ifndef TONGWELL_PYTHON_BINDINGS_H_
#define TONGWELL_PYTHON_BINDINGS_H_

#include <pybind11/pybind11.h>
#include <unistd.h>

namespace tongwell::python {

// Supported languages, identifier transforms, language lists and spoken languages.
void bindLanguages(pybind11::module_& module);

// Region languages, the region catalogue and region containment.
void bindRegions(pybind11::module_& module);

// Language and region display names without a receiver.
void bindNames(pybind11::module_& module);

// Locale, Bundle, LQUtilities, the backstop constants and the version.
void bindLocale(pybind11::module_& module);

// LanguageMatcher, an available list prepared once for many preference lists.
void bindMatcher(pybind11::module_& module);

// Accept-Language parsing, negotiation, fallback chains, the user's
// languages and language pickers, with immutable result classes.
void bindNegotiation(pybind11::module_& module);

// LQLanguageCarouselItem and LQLanguageCarousel, with Python subclasses
// able to override the ranking.
void bindCarousel(pybind11::module_& module);

// The GIL released for the life of the object. A thread that takes the GIL
// back while the interpreter exits is ended there by the interpreter, which
// unwinds its stack; the destructor lets that unwinding through (a
// destructor is noexcept otherwise, and the process would abort), and a
// thread that sees the exit before it asks waits for the process to end.
class GilRelease {
 public:
  GilRelease() : state_(PyEval_SaveThread()) {}
  ~GilRelease() noexcept(false) {
    if (interpreterIsExiting()) {
      for (;;) pause();
    }
    PyEval_RestoreThread(state_);
  }
  GilRelease(const GilRelease&) = delete;
  GilRelease& operator=(const GilRelease&) = delete;

 private:
  static bool interpreterIsExiting() {
#if PY_VERSION_HEX >= 0x030D0000
    return Py_IsFinalizing();
#else
    return _Py_IsFinalizing();
#endif
  }

  PyThreadState* state_;
};

// Library calls run with the GIL released: they do ICU or file work and
// touch only their own arguments and the library's thread-safe state.
using ReleaseGil = pybind11::call_guard<GilRelease>;

// The result of `call`, run with the GIL released; for results that become
// Python objects only after the GIL is back.
template <typename Call>
auto withoutGil(Call call) {
  GilRelease release;
  return call();
}

}  // namespace tongwell::python

#endif  // TONGWELL_PYTHON_BINDINGS_H_
