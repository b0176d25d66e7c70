// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Carousel item data held by Python objects. Duplicate merging compares two
// values with Python's ==, and an item's description shows the value's str().
#include "CarouselData.h"

#include <memory>
#include <string>
#include <utility>

#include "Casters.h"

namespace tongwell::python {
namespace py = pybind11;
namespace {

// A Python object as an item's data. The library may compare or describe it
// and drop the last reference from any thread, so each of these takes the GIL.
class ObjectData final : public LQCarouselItemData {
 public:
  explicit ObjectData(py::object object) : object_(std::move(object)) {}

  ~ObjectData() override {
    if (!Py_IsInitialized()) {
      object_.release();  // the interpreter is gone; nothing is left to free
      return;
    }
    py::gil_scoped_acquire gil;
    object_ = py::object();
  }

  const py::object& object() const { return object_; }

  bool isEqual(const LQCarouselItemData& other) const override {
    const auto* otherObject = dynamic_cast<const ObjectData*>(&other);
    if (otherObject == nullptr) return false;
    py::gil_scoped_acquire gil;
    // Kept for the comparison: __eq__ may drop either item's data.
    const py::object mine = object_;
    const py::object theirs = otherObject->object_;
    try {
      return mine.equal(theirs);
    } catch (py::error_already_set& error) {
      error.discard_as_unraisable("comparing carousel item data");
      return false;
    }
  }

  std::string description() const override {
    py::gil_scoped_acquire gil;
    try {
      return py::str(object_).cast<std::string>();
    } catch (py::error_already_set& error) {
      error.discard_as_unraisable("describing carousel item data");
      return "(unprintable)";
    }
  }

 private:
  py::object object_;
};

// The value of an int that fits in 64 bits; absent for a bool, any other
// object and an int out of range.
std::optional<int64_t> integerValue(const py::handle& object) {
  if (!PyLong_CheckExact(object.ptr())) return std::nullopt;
  int overflow = 0;
  const long long value = PyLong_AsLongLongAndOverflow(object.ptr(), &overflow);
  if (overflow != 0 || (value == -1 && PyErr_Occurred())) {
    PyErr_Clear();
    return std::nullopt;
  }
  return static_cast<int64_t>(value);
}

}  // namespace

LQCarouselData carouselDataFromObject(const py::handle& object) {
  if (object.is_none()) return nullptr;
  if (PyUnicode_CheckExact(object.ptr())) {
    if (const auto text = utf8View(object)) return LQCarouselItemData::fromString(std::string(*text));
  }
  if (const auto integer = integerValue(object)) return LQCarouselItemData::fromInteger(*integer);
  return std::make_shared<const ObjectData>(py::reinterpret_borrow<py::object>(object));
}

py::object objectFromCarouselData(const LQCarouselData& data) {
  if (!data) return py::none();
  if (const auto* text = dynamic_cast<const LQCarouselStringData*>(data.get())) return py::str(text->value());
  if (const auto* integer = dynamic_cast<const LQCarouselIntegerData*>(data.get()))
    return py::int_(integer->value());
  if (const auto* object = dynamic_cast<const ObjectData*>(data.get())) return object->object();
  return py::str(data->description());
}

}  // namespace tongwell::python
