// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The integer codes as enum.IntEnum classes: members compare equal to the
// numbers the library takes, every int is still accepted where the library
// accepts any value, and so is the label the tool gives a member.
#include "Enums.h"

#include <tongwell/Codes.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tongwell::python {
namespace py = pybind11;
namespace {

// An enumeration as the module made it, with its labels in member order.
struct MadeEnum {
  // An owning reference, which keeps the class alive even if the module's attribute is replaced.
  py::object enumClass;
  // Kept as C++ strings in a vector so that labels can be searched and listed without touching
  // Python objects, in the order the members were given.
  std::vector<std::pair<std::string, int64_t>> labels;
};

// The enumerations made so far, by name; they live as long as the interpreter.
std::map<std::string, MadeEnum, std::less<>>& madeEnums() {
  // Allocated and never deleted: a plain static would be destroyed at process exit and drop its
  // Python references after the interpreter had shut down. std::less<> lets find take a
  // string_view without building a string.
  static auto* made = new std::map<std::string, MadeEnum, std::less<>>();
  return *made;
}

// The name must already have been registered through addIntEnum, since the result of find is used
// directly. The reference stays valid as more enumerations are added, because map nodes do not
// move.
const MadeEnum& madeEnum(std::string_view name) { return madeEnums().find(name)->second; }

}  // namespace

py::object addIntEnum(py::module_& module, const char* name, const char* doc,
                      std::initializer_list<IntEnumMember> members) {
  py::list pairs;
  py::dict labelOf;
  py::dict memberOf;
  MadeEnum made;
  for (const auto& member : members) {
    pairs.append(py::make_tuple(member.name, member.value));
    made.labels.emplace_back(member.label, member.value);
  }
  // The functional form of IntEnum takes (name, value) pairs. Two members with equal values would
  // become one member with an alias, and the label of the later one would win in labelOf.
  py::object enumClass = py::module_::import("enum").attr("IntEnum")(name, pairs);
  // A second pass is needed because the member objects used as keys and values exist only once the
  // class has been made.
  for (const auto& member : members) {
    labelOf[enumClass.attr(member.name)] = py::str(member.label);
    memberOf[py::str(member.label)] = enumClass.attr(member.name);
  }
  // Enum derives the module name from the calling Python frame, which is not this extension, so
  // the class's home is set by hand.
  enumClass.attr("__module__") = module.attr("__name__");
  enumClass.attr("__qualname__") = name;
  enumClass.attr("__doc__") = doc;
  const py::object builtins = py::module_::import("builtins");
  // A property calls its getter with the instance, so member.label becomes labelOf[member]. The
  // bound __getitem__ keeps the dict alive, and the None setter makes the label read-only.
  enumClass.attr("label") =
      builtins.attr("property")(labelOf.attr("__getitem__"), py::none(), py::none(),
                                "The name the tool gives the member (\"popular\", \"list-or-menu\").");
  // The lambda's copy of memberOf is a new reference to the same dict, not a copy of its entries.
  // staticmethod keeps a member from being passed as the first argument when the function is
  // reached through one.
  enumClass.attr("from_label") = builtins.attr("staticmethod")(py::cpp_function(
      [memberOf](const std::string& label) -> py::object {
        // Tested first so that an unknown label raises ValueError instead of the dict's KeyError.
        if (!memberOf.contains(label)) throw py::value_error("no member is labelled '" + label + "'");
        return memberOf[py::str(label)];
      },
      py::arg("label"), "The member whose label is `label`; ValueError when there is none."));
  made.enumClass = enumClass;
  // Stored last, so a failure above leaves no half-made entry for the lookups to find.
  madeEnums()[name] = std::move(made);
  module.attr(name) = enumClass;
  return enumClass;
}

py::object enumMember(const char* enumName, const char* member) {
  // An unknown member name raises AttributeError; the GIL must be held.
  return madeEnum(enumName).enumClass.attr(member);
}

std::optional<int64_t> valueOfLabel(const char* enumName, std::string_view label) {
  for (const auto& [text, value] : madeEnum(enumName).labels) {
    // The comparison is exact and case-sensitive: "popular" finds RegionLanguageThresholdPopular,
    // "POPULAR" finds nothing.
    if (text == label) return value;
  }
  return std::nullopt;
}

std::string labelsOf(const char* enumName) {
  const auto& labels = madeEnum(enumName).labels;
  std::string text;
  // The first label gets no separator, the last gets " or " and those between get ", ". Three
  // labels give "all, minimum or popular", two give "a or b", and a single one stands alone
  // because i == 0 is tested first.
  for (size_t i = 0; i < labels.size(); ++i)
    text += (i == 0 ? "" : i + 1 == labels.size() ? " or " : ", ") + labels[i].first;
  return text;
}

// Has to run before any binding that calls enumMember for a default argument. The order of members
// here is also the order in which labelsOf lists them.
void bindEnums(py::module_& module) {
  addIntEnum(module, "RegionLanguageThreshold",
             "The strictness of a region-language query; any other value acts as ALL.",
             {{"ALL", RegionLanguageThresholdAll, "all"},
              {"MINIMUM", RegionLanguageThresholdMinimum, "minimum"},
              {"POPULAR", RegionLanguageThresholdPopular, "popular"}});
  addIntEnum(module, "RegionLanguageFilter",
             "The filter of a region-language query; any other value acts as NONE.",
             {{"NONE", RegionLanguageFilterNone, "none"},
              {"SYSTEM_LANGUAGES", RegionLanguageFilterSystemLanguages, "system"},
              {"KEYBOARD_LANGUAGES", RegionLanguageFilterKeyboardLanguages, "keyboard"}});
  addIntEnum(module, "DayPeriodPosition", "Where a locale writes the day period (AM, PM) in a time of day.",
             {{"NONE", DayPeriodPositionNone, "none"},
              {"BEFORE_HOUR", DayPeriodPositionBeforeHour, "before-hour"},
              {"AFTER_HOUR", DayPeriodPositionAfterHour, "after-hour"}});
  addIntEnum(module, "DisplayNameContext",
             "Where a display name will stand. Every other int is accepted: language names treat it as "
             "the middle of a sentence, region names adjust nothing.",
             {{"LIST_OR_MENU", DisplayNameContextListOrMenu, "list-or-menu"},
              {"BEGINNING_OF_SENTENCE", DisplayNameContextBeginningOfSentence, "beginning-of-sentence"},
              {"MIDDLE_OF_SENTENCE", DisplayNameContextMiddleOfSentence, "middle-of-sentence"}});
  addIntEnum(module, "DisplayNameLength",
             "The length of a language name as ICU gives it; any other value acts as FULL.",
             {{"FULL", DisplayNameLengthFull, "full"},
              {"SHORT", DisplayNameLengthShort, "short"},
              {"NARROW", DisplayNameLengthNarrow, "narrow"}});
}

py::object dayPeriodPosition(int64_t code) {
  try {
    // Calling the class with a number returns the member that has that value, or raises ValueError
    // when there is none.
    return madeEnum("DayPeriodPosition").enumClass(code);
  } catch (const py::error_already_set&) {
    // The caught exception has already taken the error out of the interpreter, so a plain int can
    // be returned; it compares like a member, which is an int too.
    return py::int_(code);
  }
}

}  // namespace tongwell::python
