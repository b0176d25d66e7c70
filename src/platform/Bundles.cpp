// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Resource bundles: directories of genrb-compiled .res files with their
// res_index, or ICU's own locale data for the empty path.
#include <sys/stat.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Ascii.h"
#include "platform/CheckedBundleCopies.h"
#include "platform/Facilities.h"
#include "platform/FindOrBuildCache.h"
#include "platform/IcuHandles.h"
#include "platform/IcuIdentifier.h"
#include "platform/IcuText.h"
#include "platform/ResourceFileCheck.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// Directories and localizations remembered; beyond that the least recently
// used are forgotten and checked again.
constexpr size_t kMemoCapacity = 256;

// An absolute directory named by the environment; relative values, and all
// values in a set-user-ID or set-group-ID process, are ignored.
std::optional<std::string> environmentDirectory(const char* name) {
  const char* value = secure_getenv(name);
  if (value == nullptr || *value != '/') return std::nullopt;
  return value;
}

// A bundle directory as the library found it: by its real path, so that
// every spelling of one directory is one directory.
class KnownDirectory {
 public:
  explicit KnownDirectory(std::string real) : real_(std::move(real)) {}

  // The real path, without a trailing separator.
  const std::string& real() const { return real_; }

 private:
  const std::string real_;
};

// The directories resolved so far, by the text that named them, shared by
// every thread; made once and never destroyed, so that a call during the
// process's exit still finds it.
using KnownDirectories = FindOrBuildCache<std::string, KnownDirectory, StringHash, StringEqual>;

KnownDirectories& knownDirectories() {
  static KnownDirectories* const directories = new KnownDirectories(kMemoCapacity);
  return *directories;
}

// The real path of a bundle directory. Null for a path holding a NUL, and
// for one that does not resolve to a directory.
std::shared_ptr<const KnownDirectory> knownDirectory(const Bundle& bundle) {
  const std::string& path = bundle.path();
  if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
  return knownDirectories().findOrBuild(path, [&]() -> std::shared_ptr<const KnownDirectory> {
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return nullptr;
    struct stat info;
    if (stat(resolved.get(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
    return std::make_shared<const KnownDirectory>(std::string(resolved.get()));
  });
}

// The file name ICU gives a localization: its base name, or root.
std::optional<std::string> fileNameOf(const std::string& localization) {
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uloc_getBaseName(localization.c_str(), buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  return length == 0 ? std::string("root") : std::string(buffer, static_cast<size_t>(length));
}

// The ICU name of a localization, which must be readable without fallback.
std::optional<std::string> localizationName(std::string_view localization) {
  if (localization == "root") return std::string(localization);
  return icuIdentifier(localization);
}

// Whether a name of a bundle's index is a locale name as ICU writes one: a
// language of two to eight letters, then subtags the text rule admits, and
// no keywords; or root.
bool isLocaleName(std::string_view name) {
  if (name == "root") return true;
  const std::string_view language = name.substr(0, name.find('_'));
  return language.size() >= 2 && language.size() <= 8 && ascii::all(language, ascii::isAlpha) &&
         name.find('@') == std::string_view::npos && isIcuIdentifier(name);
}

bool usedFallback(UErrorCode status) {
  return status == U_USING_FALLBACK_WARNING || status == U_USING_DEFAULT_WARNING;
}

}  // namespace

Bundle RealServices::platformBundle() const {
  return Bundle(environmentDirectory("TONGWELL_PLATFORM_BUNDLE").value_or(std::string()));
}

Bundle RealServices::libraryBundle() const {
  return Bundle(environmentDirectory("TONGWELL_RESOURCE_DIR").value_or(TONGWELL_RESOURCE_DIR));
}

std::vector<std::string> RealServices::bundleLocalizations(const Bundle& bundle) const {
  if (bundle.path().empty()) return availableLocaleIdentifiers();
  const std::shared_ptr<const KnownDirectory> directory = knownDirectory(bundle);
  if (!directory) return {};
  // ICU reads the checked copy of the index, never the file.
  const std::optional<std::string> package = checkedBundlePackage(directory->real(), "res_index");
  if (!package) return {};
  UErrorCode status = U_ZERO_ERROR;
  EnumerationPtr locales(ures_openAvailableLocales(package->c_str(), &status));
  if (U_FAILURE(status) || !locales) return {};
  std::vector<std::string> result;
  int32_t length = 0;
  while (const char* name = uenum_next(locales.get(), &length, &status)) {
    if (U_FAILURE(status)) return {};
    result.emplace_back(name, static_cast<size_t>(length));
  }
  // A name that is no locale name, and a localization whose files fail the
  // check, are not offered.
  std::erase_if(result, [&](const std::string& localization) {
    if (!isLocaleName(localization)) return true;
    const std::optional<std::string> fileName = fileNameOf(localization);
    return !fileName || !bundleFilesAreSound(directory->real(), *fileName);
  });
  return result;
}

std::vector<std::string> RealServices::mainBundlePreferredLocalizations() const {
  return userPreferredLanguages();
}

std::optional<std::string> RealServices::bundleLocalizedString(const Bundle& bundle, std::string_view key,
                                                               std::string_view localization) const {
  // An empty path is ICU's own locale data, which needs no check.
  const bool icuData = bundle.path().empty();
  const std::shared_ptr<const KnownDirectory> directory = icuData ? nullptr : knownDirectory(bundle);
  if ((!icuData && !directory) || !isIcuInvariantText(key)) return std::nullopt;
  std::optional<std::string> name;
  if (localization.empty()) {
    // No localization named: the bundle's best one for the user's languages.
    const std::vector<std::string> chosen =
        preferredLocalizations(bundleLocalizations(bundle), mainBundlePreferredLocalizations());
    name = localizationName(chosen.empty() ? "root" : chosen.front());
  } else {
    name = localizationName(localization);
  }
  if (!name) return std::nullopt;
  // ICU reads checked copies of the localization's files, never the files
  // themselves; without its own file ICU would fall back to others.
  std::optional<std::string> package;
  if (directory) {
    const std::optional<std::string> fileName = fileNameOf(*name);
    if (fileName) package = checkedBundlePackage(directory->real(), *fileName);
    if (!package) return std::nullopt;
  }

  UErrorCode status = U_ZERO_ERROR;
  BundlePtr resources(ures_open(package ? package->c_str() : nullptr, name->c_str(), &status));
  if (U_FAILURE(status) || usedFallback(status)) return std::nullopt;
  const std::string keyText(key);
  int32_t length = 0;
  const UChar* text = ures_getStringByKey(resources.get(), keyText.c_str(), &length, &status);
  if (U_FAILURE(status) || usedFallback(status)) return std::nullopt;
  std::string result;
  icu::UnicodeString(text, length).toUTF8String(result);
  return result;
}

}  // namespace tongwell::platform
