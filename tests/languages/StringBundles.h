// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support for the localized-string tests: fresh copies of the bundles
// compiled by the test build, and a platform whose global language list the
// test sets.
#ifndef TONGWELL_TESTS_LANGUAGES_STRINGBUNDLES_H_
#define TONGWELL_TESTS_LANGUAGES_STRINGBUNDLES_H_

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/TemporaryDirectory.h"
#include "tongwell/Bundle.h"

namespace tongwell::testing {

// The compiled bundles: localized into en and fr; into de and en; into none.
inline constexpr const char* kEnglishFrenchBundle = "strings-bundle";
inline constexpr const char* kGermanEnglishBundle = "strings-bundle-second";
inline constexpr const char* kUnlocalizedBundle = "strings-bundle-unlocalized";

// Copies a compiled bundle under `directory` as `name` and returns it. The
// localization cache lives as long as the process, so each test reads its own
// copies, which no earlier test can have cached.
inline Bundle copyOfBundle(const TemporaryDirectory& directory, const char* compiled,
                           const std::string& name) {
  const std::filesystem::path target = directory.path() / name;
  std::filesystem::copy(std::filesystem::path(TONGWELL_TEST_BINARY_DIR) / compiled, target,
                        std::filesystem::copy_options::recursive);
  return Bundle(target.string());
}

// The real platform, except that the user's global language list is the
// test's and the running program's own language is English. Counts how often
// the global list is read.
class GlobalLanguages : public testing::PassThroughServices {
 public:
  explicit GlobalLanguages(std::vector<std::string> languages) : languages_(std::move(languages)) {}

  void set(std::vector<std::string> languages) {
    const std::lock_guard<std::mutex> guard(lock_);
    languages_ = std::move(languages);
  }
  int reads() const { return reads_.load(); }

  std::optional<std::vector<std::string>> globalDomainValue(std::string_view key) const override {
    if (key != "FerrowLanguages") return std::nullopt;
    ++reads_;
    const std::lock_guard<std::mutex> guard(lock_);
    return languages_;
  }
  std::optional<std::vector<std::string>> globalPreferenceValue(std::string_view) const override {
    return std::nullopt;
  }
  std::vector<std::string> userPreferredLanguages() const override { return {"en-US"}; }
  std::vector<std::string> mainBundlePreferredLocalizations() const override { return {"en-US"}; }

 private:
  mutable std::mutex lock_;
  mutable std::atomic<int> reads_{0};
  std::vector<std::string> languages_;
};

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_LANGUAGES_STRINGBUNDLES_H_
