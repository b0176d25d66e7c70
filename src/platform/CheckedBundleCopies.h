// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Checked copies of bundle files, handed to ICU from memory.
//
// ICU maps each bundle file it opens and keeps reading the mapping, unchecked,
// for the life of the process: a file rewritten, truncated or replaced after
// it was checked would crash the process inside ICU. So ICU never opens the
// files of a caller's bundle directory. The library reads each file ICU may
// need, checks the bytes it read, and registers those bytes with ICU as a data
// package of their own; ICU then reads the package instead of the directory.
// What ICU reads is exactly what was checked, later changes of the files never
// reach it, and a file whose identity changes is read and checked again, its
// new content becoming a new package.
#ifndef TONGWELL_PLATFORM_CHECKEDBUNDLECOPIES_H_
#define TONGWELL_PLATFORM_CHECKEDBUNDLECOPIES_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tongwell::platform {

// The most bytes of copies, and the most packages, handed to ICU in one
// process: ICU keeps every package it was given until the process ends. Equal
// content is handed over once, whichever directory or file holds it.
inline constexpr size_t kMaxCopiedBytes = 64 << 20;
inline constexpr size_t kMaxPackages = 4096;

// The package under which ICU reads checked copies of every file it may read
// to open the localization `name` (an ICU base name, "root" or "res_index")
// of the bundle directory `directory`: the path to hand ures_open. Absent
// when the localization's own file is missing, a file fails the check, or
// new copies would go beyond the bounds.
std::optional<std::string> checkedBundlePackage(const std::string& directory, std::string_view name);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_CHECKEDBUNDLECOPIES_H_
