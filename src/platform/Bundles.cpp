// Resource bundles: directories of genrb-compiled .res files with their
// res_index, or ICU's own locale data for the empty path.
#include <unicode/uenum.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <cstdlib>
#include <memory>

#include "platform/IcuHandles.h"
#include "platform/IcuIdentifier.h"
#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

std::optional<std::string> environmentDirectory(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

// The path ICU wants for a directory of .res files: without the trailing
// separator ICU would read the last component as a package name. Absent for
// a path holding a NUL, which ICU would cut short.
std::optional<std::string> icuDirectory(const Bundle& bundle) {
  std::string path = bundle.path();
  if (path.find('\0') != std::string::npos) return std::nullopt;
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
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
  const std::optional<std::string> path = icuDirectory(bundle);
  if (!path) return {};
  UErrorCode status = U_ZERO_ERROR;
  EnumerationPtr locales(ures_openAvailableLocales(path->c_str(), &status));
  if (U_FAILURE(status) || !locales) return {};
  std::vector<std::string> result;
  int32_t length = 0;
  while (const char* name = uenum_next(locales.get(), &length, &status)) {
    if (U_FAILURE(status)) return {};
    result.emplace_back(name, static_cast<size_t>(length));
  }
  return result;
}

std::vector<std::string> Services::mainBundlePreferredLocalizations() const {
  return userPreferredLanguages();
}

std::optional<std::string> Services::bundleLocalizedString(const Bundle& bundle, std::string_view key,
                                                           std::string_view localization) const {
  const std::optional<std::string> path = icuDirectory(bundle);
  if (!path || !isIcuInvariantText(key)) return std::nullopt;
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

  UErrorCode status = U_ZERO_ERROR;
  BundlePtr resources(ures_open(path->empty() ? nullptr : path->c_str(), name->c_str(), &status));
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
