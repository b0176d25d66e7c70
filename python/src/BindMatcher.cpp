// LanguageMatcher: an available list prepared once for many preference lists.
#include <tongwell/LanguageMatcher.h>

#include "Bindings.h"
#include "Casters.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

void bindMatcher(py::module_& module) {
  py::class_<LanguageMatcher>(
      module, "LanguageMatcher",
      "The available languages, read and prepared for matching once; one matcher may\n"
      "be used from several threads at once.")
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
          "language each serves, without duplicates. Empty for None.");
}

}  // namespace tongwell::python
