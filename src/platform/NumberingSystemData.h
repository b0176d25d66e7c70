// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// ICU's numbering-system data for a locale.
#ifndef TONGWELL_PLATFORM_NUMBERINGSYSTEMDATA_H_
#define TONGWELL_PLATFORM_NUMBERINGSYSTEMDATA_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tongwell::platform {

// What ICU says of one numbering system.
struct NumberingSystemFacts {
  std::optional<std::string> name;  // absent when ICU names none
  bool algorithmic = false;
  int32_t radix = 0;
};

// The numbering system that ICU gives the locale `identifier` (either form,
// its "numbers" keyword honoured). Absent when the identifier is not
// invariant text without controls, or ICU cannot open a system for it.
std::optional<NumberingSystemFacts> numberingSystemOfLocale(std::string_view identifier);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_NUMBERINGSYSTEMDATA_H_
