// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language and region display names without a receiver locale.
#include <tongwell/TongwellExtensions.h>

#include "Bindings.h"
#include "Casters.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;
using TE = TongwellExtensions;

// Registers two Python functions, one for languages and one for regions, that hand their arguments
// to static TongwellExtensions calls. Arguments are converted first, with the GIL held; the
// library call then runs without it, and the result becomes a Python object once the GIL is back.
void bindNames(py::module_& module) {
  module.def(
      "display_name_for_language",
      [](const OptionalText& language, const OptionalText& displayLanguage,
         Code<"DisplayNameContext"> context) {
        // arg() passes None on as an absent value and a str as a view into that object's own
        // UTF-8, so the view must not be kept beyond the call.
        return TE::displayNameForLanguage(arg(language), arg(displayLanguage), context.value);
      },
      "language"_a, "display_language"_a = py::none(), "context"_a = 0, ReleaseGil(),
      "The name of `language` in `display_language` (the host application's first localization\n"
      "when empty or None), from the library's override tables or else ICU, capitalized for\n"
      "`context`. When nothing names the language, `language` comes back as passed; None when it\n"
      "is None.");
  module.def(
      "display_name_for_region",
      [](const OptionalText& region, const OptionalText& displayLanguage, Code<"DisplayNameContext"> context,
         bool isShort) {
        // `short` is a C++ keyword, hence the parameter's different name; Python callers still
        // write short=True.
        return TE::displayNameForRegion(arg(region), arg(displayLanguage), context.value, isShort);
      },
      "region"_a, "display_language"_a = py::none(), "context"_a = 0, "short"_a = false, ReleaseGil(),
      "ICU's name of `region` in `display_language` (the host application's first localization\n"
      "when empty or None), capitalized for `context`, short or full. When ICU gives no name (or\n"
      "one of 150 UTF-16 code units or more), `region` comes back as passed; None when it is None.");
}

}  // namespace tongwell::python
