// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support: a directory that exists for the lifetime of the object.
#ifndef TONGWELL_TESTS_SUPPORT_TEMPORARYDIRECTORY_H_
#define TONGWELL_TESTS_SUPPORT_TEMPORARYDIRECTORY_H_

#include <filesystem>
#include <string>

namespace tongwell::testing {

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `contents` to `relative` inside the directory, creating folders.
  std::filesystem::path write(const std::string& relative, const std::string& contents) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_SUPPORT_TEMPORARYDIRECTORY_H_
