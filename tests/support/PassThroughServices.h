// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Test support: a platform that answers every question exactly as the real
// one does, through the services seam.
#ifndef TONGWELL_TESTS_SUPPORT_PASSTHROUGHSERVICES_H_
#define TONGWELL_TESTS_SUPPORT_PASSTHROUGHSERVICES_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MatcherEngine.h"
#include "platform/Services.h"
#include "platform/Shares.h"

namespace tongwell::testing {

// Forwards every member to the real platform. A fake derives from it and
// overrides only the answers it pins, so that everything else a test runs
// takes the road production takes.
class PassThroughServices : public platform::Services {
 public:
  std::optional<std::string> canonicalLanguageIdentifier(std::string_view identifier) const override {
    return real().canonicalLanguageIdentifier(identifier);
  }
  platform::Components componentsFromIdentifier(std::string_view identifier) const override {
    return real().componentsFromIdentifier(identifier);
  }
  // Read from componentsFromIdentifier, so that a fake of that member is seen
  // here too.
  std::string languageOfIdentifier(std::string_view identifier) const override {
    return componentsFromIdentifier(identifier).language;
  }
  std::string identifierFromComponents(const platform::Components& components) const override {
    return real().identifierFromComponents(components);
  }
  std::vector<std::string> isoRegionCodes() const override { return real().isoRegionCodes(); }
  std::vector<std::string> isoLanguageCodes() const override { return real().isoLanguageCodes(); }
  std::vector<std::string> availableLocaleIdentifiers() const override {
    return real().availableLocaleIdentifiers();
  }
  int32_t regionLanguageShares(const char* region, double minimumShare, platform::LanguageShare* entries,
                               int32_t capacity, platform::Status* status) const override {
    return real().regionLanguageShares(region, minimumShare, entries, capacity, status);
  }
  int32_t languageRegionShares(const char* language, double minimumShare, platform::RegionShare* entries,
                               int32_t capacity, platform::Status* status) const override {
    return real().languageRegionShares(language, minimumShare, entries, capacity, status);
  }
  // Composed from this object's own members, as the real platform composes
  // the answer it keeps, so that a fake that pins the shares or the canonical
  // forms has them used.
  std::optional<std::vector<std::string>> canonicalRegionLanguages(std::string_view region,
                                                                   double minimumShare) const override {
    const auto shares = platform::canonicalLanguageSharesOfRegion(*this, region, minimumShare);
    if (!shares) return std::nullopt;
    std::vector<std::string> languages;
    for (const platform::CanonicalShare& share : *shares) languages.push_back(share.language);
    return languages;
  }
  int32_t parentLocaleIdentifier(const char* identifier, char* buffer, int32_t capacity,
                                 platform::Status* status) const override {
    return real().parentLocaleIdentifier(identifier, buffer, capacity, status);
  }

  std::vector<std::string> userPreferredLanguages() const override { return real().userPreferredLanguages(); }
  std::vector<std::string> platformSystemLanguages() const override {
    return real().platformSystemLanguages();
  }
  std::string platformDeviceLanguage() const override { return real().platformDeviceLanguage(); }
  std::optional<std::vector<std::string>> globalDomainValue(std::string_view key) const override {
    return real().globalDomainValue(key);
  }
  std::optional<std::vector<std::string>> globalPreferenceValue(std::string_view key) const override {
    return real().globalPreferenceValue(key);
  }

  std::optional<std::string> mostPreferredLanguage(const std::vector<std::string>& candidates,
                                                   const std::vector<std::string>& preferred) const override {
    return real().mostPreferredLanguage(candidates, preferred);
  }
  std::vector<std::string> preferredLocalizations(
      const std::vector<std::string>& available, const std::vector<std::string>& preferences) const override {
    return real().preferredLocalizations(available, preferences);
  }
  platform::ServedLocalizations servedLocalizations(
      const std::vector<std::string>& available, const std::vector<std::string>& preferences) const override {
    return real().servedLocalizations(available, preferences);
  }
  // servedPasses is not forwarded: the platform's default asks this
  // object's servedLocalizations pass after pass, so that a fake that pins
  // the matcher has every pass of a ranking answered by it. Forwarded, the
  // real platform's one engine would answer them instead.
  std::vector<std::optional<std::string>> bestLocalizationForEach(
      const platform::EntryList& available, const std::vector<std::string>& preferences) const override {
    return real().bestLocalizationForEach(available, preferences);
  }

  Bundle platformBundle() const override { return real().platformBundle(); }
  Bundle libraryBundle() const override { return real().libraryBundle(); }
  std::vector<std::string> bundleLocalizations(const Bundle& bundle) const override {
    return real().bundleLocalizations(bundle);
  }
  std::vector<std::string> mainBundlePreferredLocalizations() const override {
    return real().mainBundlePreferredLocalizations();
  }
  std::optional<std::string> bundleLocalizedString(const Bundle& bundle, std::string_view key,
                                                   std::string_view localization) const override {
    return real().bundleLocalizedString(bundle, key, localization);
  }

  std::optional<std::string> datePatternFromTemplate(std::string_view skeleton,
                                                     const Locale& locale) const override {
    return real().datePatternFromTemplate(skeleton, locale);
  }
  std::string formatNumber(int64_t value, const Locale& locale) const override {
    return real().formatNumber(value, locale);
  }

  bool deviceCapability(std::string_view name) const override { return real().deviceCapability(name); }
  bool fixedDeviceCapability(std::string_view name) const override {
    return real().fixedDeviceCapability(name);
  }
  bool faultLogEnabled() const override { return real().faultLogEnabled(); }
  void faultLog(std::string_view message) const override { real().faultLog(message); }
  uint32_t randomBelow(uint32_t bound) const override { return real().randomBelow(bound); }

 private:
  static const platform::Services& real() { return platform::realServices(); }
};

}  // namespace tongwell::testing

#endif  // TONGWELL_TESTS_SUPPORT_PASSTHROUGHSERVICES_H_
