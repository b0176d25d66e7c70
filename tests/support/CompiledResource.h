// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support: resource files compiled with genrb on the fly. Header-only,
// since the path of genrb is given to each test program by the build.
#ifndef TONGWELL_TESTS_SUPPORT_COMPILEDRESOURCE_H_
#define TONGWELL_TESTS_SUPPORT_COMPILEDRESOURCE_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TemporaryDirectory.h"

namespace tongwell::testing {

// The .res bytes genrb makes of `source` (its text form of one bundle file)
// for the file `name`.
inline std::string compiledResource(const std::string& name, const std::string& source) {
  TemporaryDirectory directory;
  directory.write(name + ".txt", source);
  const std::string command = std::string(TONGWELL_GENRB) + " -q -e UTF-8 -d '" + directory.path().string() +
                              "' '" + (directory.path() / (name + ".txt")).string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << source;
  std::ifstream in(directory.path() / (name + ".res"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_SUPPORT_COMPILEDRESOURCE_H_
