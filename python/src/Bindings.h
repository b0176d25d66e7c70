// The parts of the module, each adding its names to it.
#ifndef TONGWELL_PYTHON_BINDINGS_H_
#define TONGWELL_PYTHON_BINDINGS_H_

#include <pybind11/pybind11.h>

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

// Library calls run with the GIL released: they do ICU or file work and
// touch only their own arguments and the library's thread-safe state.
using ReleaseGil = pybind11::call_guard<pybind11::gil_scoped_release>;

// The result of `call`, run with the GIL released; for results that become
// Python objects only after the GIL is back.
template <typename Call>
auto withoutGil(Call call) {
  pybind11::gil_scoped_release release;
  return call();
}

}  // namespace tongwell::python

#endif  // TONGWELL_PYTHON_BINDINGS_H_
