// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support: readable names for the cases of a parameterized test, the
// same from build to build.
#ifndef TONGWELL_TESTS_SUPPORT_CASENAMES_H_
#define TONGWELL_TESTS_SUPPORT_CASENAMES_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tongwell::testing {

// "3_zh_TW" for case 3 that reads "zh-TW": the index keeps the names unique,
// the text tells the case. ASCII letters and digits are kept, every other
// byte becomes an underscore, and a long text is cut after 40 bytes.
inline std::string caseName(size_t index, std::string_view text) {
  constexpr size_t kLongest = 40;
  std::string name = std::to_string(index) + "_";
  for (const char c : text.substr(0, kLongest)) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += kept ? c : '_';
  }
  return name;
}

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_SUPPORT_CASENAMES_H_
