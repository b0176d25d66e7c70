// The library's integer codes as Python enum.IntEnum classes.
#ifndef TONGWELL_PYTHON_ENUMS_H_
#define TONGWELL_PYTHON_ENUMS_H_

#include <pybind11/pybind11.h>

#include <cstdint>

namespace tongwell::python {

// Adds RegionLanguageThreshold, RegionLanguageFilter, DayPeriodPosition,
// DisplayNameContext and DisplayNameLength to the module.
void bindEnums(pybind11::module_& module);

// The DayPeriodPosition member for a code, or the plain int for a code the
// enumeration does not name.
pybind11::object dayPeriodPosition(int64_t code);

}  // namespace tongwell::python

#endif  // TONGWELL_PYTHON_ENUMS_H_
