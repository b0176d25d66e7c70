// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Locale with its locale-level operations, Bundle, LQUtilities, the backstop
// constants and the version.
#include <pybind11/operators.h>
#include <tongwell/Bundle.h>
#include <tongwell/LQUtilities.h>
#include <tongwell/Locale.h>
#include <tongwell/TongwellExtensions.h>
#include <tongwell/Version.h>

#include <string>

#include "Bindings.h"
#include "Casters.h"
#include "Enums.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;
using TE = TongwellExtensions;

namespace {

using PyLocale = py::class_<Locale>;

void bindLocaleValue(PyLocale& locale) {
  // withoutGil covers just the Locale constructor. A ReleaseGil guard on a py::init factory would
  // also cover pybind11's own step of storing the new value in the Python instance.
  locale.def(
      py::init([](const Text& identifier) { return withoutGil([&] { return Locale(identifier.view); }); }),
      "identifier"_a,
      "Makes a locale from an identifier in underscore or hyphen form (\"en_US\", \"en-US\",\n"
      "\"ar_EG@numbers=latn\"). Any text is accepted; malformed text yields a locale whose\n"
      "subtags are None.");
  locale.def_static(
      "locale_with_identifier", [](const Text& identifier) { return Locale(identifier.view); }, ReleaseGil(),
      "identifier"_a, "The same as the constructor.");
  locale.def_property_readonly(
      "identifier", &Locale::identifier,
      "The underscore form with keywords after an at sign (\"ar_EG@numbers=latn\").");
  locale.def_property_readonly(
      "language_identifier", &Locale::languageIdentifier,
      "The hyphen form without keywords (\"en-US\" for \"en_US@calendar=japanese\").");
  locale.def_property_readonly("language_code", &Locale::languageCode,
                               "The language subtag in lower case; None when none is written.");
  locale.def_property_readonly("script_code", &Locale::scriptCode,
                               "The script subtag (\"Hant\"); None when none is written.");
  locale.def_property_readonly("region_code", &Locale::regionCode,
                               "The region subtag (\"TW\", \"419\"); None when none is written.");
  // pybind11 binds this as an operator, so comparing with an object of another type gives False
  // instead of a TypeError.
  locale.def(py::self == py::self);
  // A class with __eq__ and no __hash__ is unhashable in Python, so this is needed for sets and
  // dict keys. Equal objects must hash alike, so operator== may only call locales equal whose
  // identifier() is the same.
  locale.def("__hash__", [](const Locale& self) { return py::hash(py::str(self.identifier())); });
  // The identifier goes through Python's repr, which quotes and escapes it: Locale('en_US').
  locale.def("__repr__", [](const Locale& self) {
    return "Locale(" + std::string(py::repr(py::str(self.identifier()))) + ")";
  });
}

// The operations are static functions of TongwellExtensions that take the locale as their first
// parameter. pybind11 passes the receiver there, which turns them into methods.
void bindLocaleLanguageOperations(PyLocale& locale) {
  locale.def("is_equivalent_to", &TE::isEquivalentTo, "other"_a, ReleaseGil(),
             "Whether the two locales expand to the same likely-subtag form.");
  // The receiver is passed only because the library function has that parameter; the language of
  // the name comes from display_language.
  locale.def(
      "display_name_for_language",
      [](const Locale& self, const OptionalText& language, const OptionalText& displayLanguage,
         Code<"DisplayNameContext"> context) {
        return TE::displayNameForLanguage(self, arg(language), arg(displayLanguage), context.value);
      },
      "language"_a, "display_language"_a = py::none(), "context"_a = 0, ReleaseGil(),
      "The same as the module's display_name_for_language; the receiver plays no part.");
  // Here the receiver does decide the language of the name. Default values are converted once,
  // when the binding runs, so the DisplayNameLength enum has to be obtainable by the time
  // bindLocale is called.
  locale.def(
      "localized_string_for_language",
      [](const Locale& self, const OptionalText& language, Code<"DisplayNameContext"> context,
         Code<"DisplayNameLength"> length) {
        return TE::localizedStringForLanguage(self, arg(language), context.value, length.value);
      },
      "language"_a, "context"_a = 0, "length"_a = enumMember("DisplayNameLength", "FULL"), ReleaseGil(),
      "The name of `language` in the receiver's language, at the ICU length that `length`\n"
      "selects; fallbacks as for display_name_for_language.");
  // The parameter is isShort in C++ because `short` is a keyword there; Python callers write
  // short=True.
  locale.def(
      "display_name_for_region",
      [](const Locale& self, const OptionalText& region, const OptionalText& displayLanguage,
         Code<"DisplayNameContext"> context, bool isShort) {
        return TE::displayNameForRegion(self, arg(region), arg(displayLanguage), context.value, isShort);
      },
      "region"_a, "display_language"_a = py::none(), "context"_a = 0, "short"_a = false, ReleaseGil(),
      "The same as the module's display_name_for_region; the receiver plays no part.");
  // There is no display_language parameter, since the receiver's language takes its place.
  locale.def(
      "localized_string_for_region",
      [](const Locale& self, const OptionalText& region, Code<"DisplayNameContext"> context, bool isShort) {
        return TE::localizedStringForRegion(self, arg(region), context.value, isShort);
      },
      "region"_a, "context"_a = 0, "short"_a = false, ReleaseGil(),
      "The name of `region` in the receiver's language; fallbacks as for display_name_for_region.");
  locale.def("country_code_top_level_domains_using_punycode", &TE::countryCodeTopLevelDomainsUsingPunycode,
             "punycode"_a = false, ReleaseGil(),
             "The top-level domains of the receiver's region: its own country-code domain first, then\n"
             "the others that serve it (\"gb\", \"uk\"). With `punycode`, internationalized labels come\n"
             "in their ASCII-compatible form. None when the receiver has no region or none of these.");
}

void bindLocaleFormatOperations(PyLocale& locale) {
  locale.def("numbering_system", &TE::numberingSystem, ReleaseGil(),
             "The receiver's numbering system by its ICU name (\"arab\", \"latn\"); a \"numbers\" keyword\n"
             "other than \"default\" is returned as written; \"latn\" when ICU cannot open the default.");
  locale.def("available_numbering_systems", &TE::availableNumberingSystems, ReleaseGil(),
             "The decimal numbering systems a user could choose for the receiver: its own \"numbers\"\n"
             "keyword first, then the default, native, traditional and financial systems that are\n"
             "decimal, without duplicates. Always holds \"latn\".");
  locale.def(
      "localized_string_for_numbering_system",
      [](const Locale& self, const OptionalText& numberingSystem, bool isShort) {
        return TE::localizedStringForNumberingSystem(self, arg(numberingSystem), isShort);
      },
      "numbering_system"_a, "short"_a = false, ReleaseGil(),
      "A sample number written in `numbering_system` with the receiver's other settings: 123 when\n"
      "`short`, else 1234567890. None formats with the locale's own default system.");
  // The library call runs without the GIL, and its result becomes a DayPeriodPosition member
  // afterwards with the GIL held. That is why this one uses withoutGil and not the ReleaseGil
  // guard of its neighbours.
  locale.def(
      "position_of_day_period_in_formatted_time",
      [](const Locale& self) {
        return dayPeriodPosition(withoutGil([&] { return TE::positionOfDayPeriodInFormattedTime(self); }));
      },
      "Whether the receiver's hour pattern writes the day period before or after the hour;\n"
      "DayPeriodPosition.NONE for a 24-hour cycle or when the platform has no pattern.");
}

void bindBundle(py::module_& module) {
  // Equality and hash follow the pattern of Locale: the hash comes from path(), so bundles that
  // compare equal must have the same path.
  py::class_<Bundle>(
      module, "Bundle",
      "A resource bundle: a directory of compiled ICU resource files (.res) with its res_index.")
      .def(py::init([](const Text& path) { return Bundle(path.view); }), "path"_a,
           "A bundle read from the resource directory `path`. An empty path names ICU's own locale\n"
           "data.")
      .def_property_readonly("path", &Bundle::path, "The resource directory; empty for ICU's own data.")
      .def(py::self == py::self)
      .def("__hash__", [](const Bundle& self) { return py::hash(py::str(self.path())); })
      .def("__repr__",
           [](const Bundle& self) { return "Bundle(" + std::string(py::repr(py::str(self.path()))) + ")"; })
      .def(
          "localized_string_in_device_language_for_key",
          [](const Bundle& self, const OptionalText& key) {
            // The localization is chosen at the first lookup for a bundle and then kept, so a
            // later change of the user's language list does not alter what this returns in the
            // same process.
            return TE::localizedStringInDeviceLanguageForKey(self, arg(key));
          },
          "key"_a, ReleaseGil(),
          "The string for `key` in the bundle's localization that best serves the user's language\n"
          "list; the choice is remembered per bundle for the life of the process. None when the key\n"
          "is None or has no string.");
  // No constructor is bound, so Python cannot create an LQUtilities; the class only serves as a
  // namespace for bundle(). It comes after Bundle so that the type it returns is already
  // registered.
  py::class_<LQUtilities>(module, "LQUtilities", "Small utilities: the library's own resource bundle.")
      .def_static("bundle", &LQUtilities::bundle, "The library's own resource bundle.");
}

void bindConstants(py::module_& module) {
  // The length is passed along with the pointer, so the text does not have to end in a NUL.
  module.attr("LQ_BACKSTOP_LANGUAGE") = py::str(LQBackstopLanguage.data(), LQBackstopLanguage.size());
  module.attr("LQ_BACKSTOP_LOCALE") = py::str(LQBackstopLocale.data(), LQBackstopLocale.size());
  module.attr("VERSION_NUMBER") = TongwellVersionNumber;
  // The cast gives py::str the plain char pointer it takes. Without a length it reads up to the
  // NUL, so the version string has to be terminated.
  module.attr("VERSION_STRING") = py::str(reinterpret_cast<const char*>(TongwellVersionString));
}

}  // namespace

// The class object is created first and handed by reference to the three helpers, which all add
// methods to the same Python type. With Locale registered at that point, the signatures of later
// bindings can name it.
void bindLocale(py::module_& module) {
  PyLocale locale(module, "Locale", "An immutable locale value made from an identifier.");
  bindLocaleValue(locale);
  bindLocaleLanguageOperations(locale);
  bindLocaleFormatOperations(locale);
  bindBundle(module);
  bindConstants(module);
}

}  // namespace tongwell::python
