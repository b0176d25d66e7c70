// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A small program that links the installed library and calls a few of its
// operations. Build it with examples/consumer/CMakeLists.txt, or by hand:
//   c++ -std=c++20 main.cpp $(pkg-config --cflags --libs tongwell)
#include <tongwell/tongwell.h>

#include <iostream>

int main() {
  using tongwell::TongwellExtensions;

  std::cout << "version " << TongwellVersionNumber << '\n';
  std::cout << "exemplar of ja: " << TongwellExtensions::exemplarForLanguage("ja").value_or("(none)") << '\n';
  std::cout << "supported languages: " << TongwellExtensions::supportedLanguages().size() << '\n';
  const auto exemplar = TongwellExtensions::exemplarForLanguage("de_AT");
  return exemplar == "Ä" ? 0 : 1;
}
