// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Region languages, the region catalogue and region containment.
#include <tongwell/TongwellExtensions.h>

#include "Bindings.h"
#include "Casters.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;
using TE = TongwellExtensions;

namespace {

// Registers the region queries in two groups: languages by region and the reverse, then the
// catalogue and containment lookups. They are thin wrappers that turn Python values into library
// arguments and call TongwellExtensions with the GIL released. The threshold and filter defaults
// are enum members looked up during registration, so bindEnums must have run before this.
void bindRegionLanguages(py::module_& module) {
  module.def(
      "languages_for_region",
      [](const OptionalText& region, const OptionalText& subdivision,
         Code<"RegionLanguageThreshold"> threshold, Code<"RegionLanguageFilter"> filter) {
        // The codes go on as bare integers, so a number that no member has still reaches the
        // library, which treats it as ALL for the threshold and NONE for the filter.
        return TE::languagesForRegion(arg(region), arg(subdivision), threshold.value, filter.value);
      },
      "region"_a, "subdivision"_a = py::none(), "threshold"_a = enumMember("RegionLanguageThreshold", "ALL"),
      "filter"_a = enumMember("RegionLanguageFilter", "NONE"), ReleaseGil(),
      "The languages used in `region` (or in its `subdivision`, such as \"KA\" of \"IN\") at the\n"
      "threshold, narrowed by the filter. None when the platform does not know the region and no\n"
      "filter applies.");
  module.def(
      "regions_for_language",
      [](const OptionalText& language, Code<"RegionLanguageThreshold"> threshold) {
        return TE::regionsForLanguage(arg(language), threshold.value);
      },
      "language"_a, "threshold"_a = enumMember("RegionLanguageThreshold", "ALL"), ReleaseGil(),
      "The regions in which `language` (used as given) reaches the threshold's share, largest\n"
      "share first, without duplicates. Empty when the platform does not know the language.");
}

// supported_regions releases the GIL only around the library call, because building the frozenset
// creates Python objects and needs it held. The inner lambda returns the set's address: withoutGil
// returns by value, so returning the set itself would copy it. The set must therefore outlive the
// call.
void bindRegionCatalogue(py::module_& module) {
  module.def(
      "supported_regions", [] { return toFrozenset(*withoutGil([] { return &TE::supportedRegions(); })); },
      "The two-letter region codes that the library offers, as a frozenset: the platform's,\n"
      "without SY and KP.");
  module.def(
      "exemplar_region_for_language",
      [](const OptionalText& language) { return TE::exemplarRegionForLanguage(arg(language)); }, "language"_a,
      ReleaseGil(),
      "The region that stands for a language: the region written in the identifier, else that of\n"
      "its likely-subtag expansion (\"fr\" -> \"FR\"). None for English without a region, for None,\n"
      "and when neither the identifier nor its expansion names a region.");
  module.def(
      "available_continents", [] { return TE::availableContinents(); }, ReleaseGil(),
      "The codes of the continents (\"002\", \"019\", ...), in ICU's order.");
  // This and the next function differ in how far they climb: for "US" the nearest container is
  // "021", while the continent is "019".
  module.def(
      "containing_continent_of_region",
      [](const OptionalText& region) { return TE::containingContinentOfRegion(arg(region)); }, "region"_a,
      ReleaseGil(),
      "The continent that contains `region` (\"US\" -> \"019\"). None when ICU has no region for the\n"
      "code (codes are case-sensitive: \"us\" finds none) or the region lies in no continent.");
  module.def(
      "containing_region_of_region",
      [](const OptionalText& region) { return TE::containingRegionOfRegion(arg(region)); }, "region"_a,
      ReleaseGil(),
      "The nearest region that contains `region` (\"US\" -> \"021\"). None as for\n"
      "containing_continent_of_region, and for the world (\"001\").");
}

}  // namespace

void bindRegions(py::module_& module) {
  // The two groups do not depend on each other; of the two, this one needs the enums registered
  // beforehand.
  bindRegionLanguages(module);
  bindRegionCatalogue(module);
}

}  // namespace tongwell::python
