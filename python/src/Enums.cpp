// The integer codes as enum.IntEnum classes: members compare equal to the
// numbers the library takes, and every int is still accepted where the
// library accepts any value.
#include "Enums.h"

#include <tongwell/Codes.h>

namespace tongwell::python {
namespace py = pybind11;
namespace {

// The DayPeriodPosition class, kept for the conversion of results.
py::object& dayPeriodPositionClass() {
  static py::object* enumClass = new py::object();  // lives as long as the interpreter
  return *enumClass;
}

}  // namespace

py::object addIntEnum(py::module_& module, const char* name, const char* doc,
                      std::initializer_list<IntEnumMember> members) {
  py::list pairs;
  for (const auto& [memberName, value] : members) pairs.append(py::make_tuple(memberName, value));
  py::object enumClass = py::module_::import("enum").attr("IntEnum")(name, pairs);
  enumClass.attr("__module__") = module.attr("__name__");
  enumClass.attr("__qualname__") = name;
  enumClass.attr("__doc__") = doc;
  module.attr(name) = enumClass;
  return enumClass;
}

void bindEnums(py::module_& module) {
  addIntEnum(module, "RegionLanguageThreshold",
             "The strictness of a region-language query; any other value acts as ALL.",
             {{"ALL", RegionLanguageThresholdAll},
              {"MINIMUM", RegionLanguageThresholdMinimum},
              {"POPULAR", RegionLanguageThresholdPopular}});
  addIntEnum(module, "RegionLanguageFilter",
             "The filter of a region-language query; any other value acts as NONE.",
             {{"NONE", RegionLanguageFilterNone},
              {"SYSTEM_LANGUAGES", RegionLanguageFilterSystemLanguages},
              {"KEYBOARD_LANGUAGES", RegionLanguageFilterKeyboardLanguages}});
  dayPeriodPositionClass() = addIntEnum(module, "DayPeriodPosition",
                                        "Where a locale writes the day period (AM, PM) in a time of day.",
                                        {{"NONE", DayPeriodPositionNone},
                                         {"BEFORE_HOUR", DayPeriodPositionBeforeHour},
                                         {"AFTER_HOUR", DayPeriodPositionAfterHour}});
  addIntEnum(module, "DisplayNameContext",
             "Where a display name will stand. Every other int is accepted: language names treat it as "
             "the middle of a sentence, region names adjust nothing.",
             {{"LIST_OR_MENU", DisplayNameContextListOrMenu},
              {"BEGINNING_OF_SENTENCE", DisplayNameContextBeginningOfSentence},
              {"MIDDLE_OF_SENTENCE", DisplayNameContextMiddleOfSentence}});
  addIntEnum(module, "DisplayNameLength",
             "The length of a language name as ICU gives it; any other value acts as FULL.",
             {{"FULL", DisplayNameLengthFull},
              {"SHORT", DisplayNameLengthShort},
              {"NARROW", DisplayNameLengthNarrow}});
}

py::object dayPeriodPosition(int64_t code) {
  try {
    return dayPeriodPositionClass()(code);
  } catch (const py::error_already_set&) {
    return py::int_(code);
  }
}

}  // namespace tongwell::python
