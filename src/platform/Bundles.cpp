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

#include "platform/IcuHandles.h"
#include "platform/IcuIdentifier.h"
#include "platform/IcuText.h"
#include "platform/ResourceFileCheck.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// An absolute directory named by the environment; relative values, and all
// values in a set-user-ID or set-group-ID process, are ignored.
std::optional<std::string> environmentDirectory(const char* name) {
  const char* value = secure_getenv(name);
  if (value == nullptr || *value != '/') return std::nullopt;
  return value;
}

// The real path of a bundle directory, so that every spelling of one
// directory is one entry in ICU's cache of open bundles, which lasts as long
// as the process. Absent for a path holding a NUL, which ICU would cut
// short, and for one that does not resolve to a directory.
std::optional<std::string> realDirectory(const Bundle& bundle) {
  const std::string& path = bundle.path();
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  struct stat info;
  if (stat(resolved.get(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return std::string(resolved.get());
}

// The path ICU wants for a directory of .res files: without the trailing
// separator ICU would read the last component as a package name.
std::string icuPath(const std::string& directory) {
  return directory.back() == '/' ? directory : directory + '/';
}

// The file name ICU gives a localization: its base name, or root.
std::optional<std::string> fileNameOf(const std::string& localization) {
  char buffer[kIdentifierCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = uloc_getBaseName(localization.c_str(), buffer, kIdentifierCapacity, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  return length == 0 ? std::string("root") : std::string(buffer, static_cast<size_t>(length));
}

// Whether the localization's own file exists: without it ICU would fall back
// to other localizations, the default locale's among them.
bool hasOwnFile(const std::string& directory, const std::string& fileName) {
  struct stat info;
  return stat((directory + "/" + fileName + ".res").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The ICU name of a localization, which must be readable without fallback.
std::optional<std::string> localizationName(std::string_view localization) {
  if (localization == "root") return std::string(localization);
  return internal::icuIdentifier(localization);
}

bool usedFallback(UErrorCode status) {
  return status == U_USING_FALLBACK_WARNING || status == U_USING_DEFAULT_WARNING;
}

}  // namespace

Bundle Services::platformBundle() const {
  return Bundle(environmentDirectory("TONGWELL_PLATFORM_BUNDLE").value_or(std::string()));
}

Bundle Services::libraryBundle() const {
  return Bundle(environmentDirectory("TONGWELL_RESOURCE_DIR").value_or(TONGWELL_RESOURCE_DIR));
}

std::vector<std::string> Services::bundleLocalizations(const Bundle& bundle) const {
  if (bundle.path().empty()) return availableLocaleIdentifiers();
  const std::optional<std::string> directory = realDirectory(bundle);
  if (!directory || !internal::bundleFilesAreSound(*directory, "res_index")) return {};
  UErrorCode status = U_ZERO_ERROR;
  EnumerationPtr locales(ures_openAvailableLocales(icuPath(*directory).c_str(), &status));
  if (U_FAILURE(status) || !locales) return {};
  std::vector<std::string> result;
  int32_t length = 0;
  while (const char* name = uenum_next(locales.get(), &length, &status)) {
    if (U_FAILURE(status)) return {};
    result.emplace_back(name, static_cast<size_t>(length));
  }
  // A localization whose files fail the check is not offered.
  std::erase_if(result, [&](const std::string& localization) {
    const std::optional<std::string> fileName = fileNameOf(localization);
    return !fileName || !internal::bundleFilesAreSound(*directory, *fileName);
  });
  return result;
}

std::vector<std::string> Services::mainBundlePreferredLocalizations() const {
  return userPreferredLanguages();
}

std::optional<std::string> Services::bundleLocalizedString(const Bundle& bundle, std::string_view key,
                                                           std::string_view localization) const {
  const std::optional<std::string> directory =
      bundle.path().empty() ? std::optional<std::string>("") : realDirectory(bundle);
  if (!directory || !isIcuInvariantText(key)) return std::nullopt;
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
  if (!directory->empty()) {
    const std::optional<std::string> fileName = fileNameOf(*name);
    if (!fileName || !hasOwnFile(*directory, *fileName) ||
        !internal::bundleFilesAreSound(*directory, *fileName)) {
      return std::nullopt;
    }
  }

  UErrorCode status = U_ZERO_ERROR;
  const std::string path = directory->empty() ? std::string() : icuPath(*directory);
  BundlePtr resources(ures_open(path.empty() ? nullptr : path.c_str(), name->c_str(), &status));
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
