// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The payload of a carousel item as Python sees it: None, a str, an int or
// any other Python object.
#ifndef TONGWELL_PYTHON_CAROUSELDATA_H_
#define TONGWELL_PYTHON_CAROUSELDATA_H_

#include <pybind11/pybind11.h>
#include <tongwell/LQLanguageCarouselItem.h>

namespace tongwell::python {

// The library's value for a Python object: null for None, a string value for
// a str, an integer value for an int that fits in 64 bits (not a bool), and a
// value that keeps the object itself for anything else.
LQCarouselData carouselDataFromObject(const pybind11::handle& object);

// The Python object for a library value: None, the str, the int or the object
// that was stored.
pybind11::object objectFromCarouselData(const LQCarouselData& data);

}  // namespace tongwell::python

#endif  // TONGWELL_PYTHON_CAROUSELDATA_H_
