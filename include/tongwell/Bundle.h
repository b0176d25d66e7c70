// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// A resource bundle: a directory of compiled ICU resource files (.res) with
/// its res_index, one file per localization.
#ifndef TONGWELL_BUNDLE_H_
#define TONGWELL_BUNDLE_H_

#include <string>
#include <string_view>

#include "tongwell/export.h"

namespace tongwell {

/// A resource bundle, named by its directory.
class TONGWELL_API Bundle {
 public:
  /// A bundle read from the resource directory `path`. An empty path names
  /// ICU's own locale data, whose localizations are ICU's available locales.
  explicit Bundle(std::string_view path) : path_(path) {}

  /// The resource directory; empty for ICU's own data.
  const std::string& path() const { return path_; }

  /// Bundles are equal when they name the same directory.
  friend bool operator==(const Bundle& a, const Bundle& b) { return a.path_ == b.path_; }

 private:
  std::string path_;
};

}  // namespace tongwell

#endif  // TONGWELL_BUNDLE_H_
