// The library's integer codes as Python enum.IntEnum classes.
#ifndef TONGWELL_PYTHON_ENUMS_H_
#define TONGWELL_PYTHON_ENUMS_H_

#include <pybind11/pybind11.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace tongwell::python {

// Adds RegionLanguageThreshold, RegionLanguageFilter, DayPeriodPosition,
// DisplayNameContext and DisplayNameLength to the module.
void bindEnums(pybind11::module_& module);

// An enum.IntEnum class `name` with the members' names and values, added to
// the module and shown as the module's own.
using IntEnumMember = std::pair<const char*, int64_t>;
pybind11::object addIntEnum(pybind11::module_& module, const char* name, const char* doc,
                            std::initializer_list<IntEnumMember> members);

// The DayPeriodPosition member for a code, or the plain int for a code the
// enumeration does not name.
pybind11::object dayPeriodPosition(int64_t code);

}  // namespace tongwell::python

#endif  // TONGWELL_PYTHON_ENUMS_H_
