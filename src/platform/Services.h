// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The platform layer: everything the library asks of its host and of the
// platform's locale data (ICU, CLDR data through ICU, the JSON preference
// store, syslog, the kernel's random source).
//
// Services is the seam: an interface that every other subsystem reaches
// through services(). RealServices is the one real implementation and keeps
// what it builds from the platform's immutable data; a test installs a fake
// with setServices(), and since nothing above the seam keeps an answer of the
// platform, everything the test runs takes the road production takes.
#ifndef TONGWELL_PLATFORM_SERVICES_H_
#define TONGWELL_PLATFORM_SERVICES_H_

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tongwell/Bundle.h"
#include "tongwell/Locale.h"

namespace tongwell::platform {

// A status in ICU's convention: above zero is a failure; zero and the
// negative warning codes are success.
using Status = int32_t;
inline constexpr Status kSuccess = 0;
inline constexpr Status kFailure = 1;
inline bool failed(Status status) { return status > 0; }

// One language of a region: the NUL-terminated language code, then its share.
struct LanguageShare {
  char language[32];
  double share;
};
static_assert(sizeof(LanguageShare) == 40);

// One region of a language: the NUL-terminated region code, then its share.
struct RegionShare {
  char region[16];
  double share;
};
static_assert(sizeof(RegionShare) == 24);

// The capacity of identifier buffers filled by the platform, NUL included.
inline constexpr int32_t kIdentifierCapacity = 157;

// The subtags and keywords of an identifier; unwritten ones are absent.
struct Components {
  std::string language;  // lower case; empty when none is written
  std::optional<std::string> script;
  std::optional<std::string> region;
  std::optional<std::string> variant;
  std::map<std::string, std::string> keywords;  // "numbers" -> "arab"

  friend bool operator==(const Components&, const Components&) = default;
};

// The prepared matcher over an available list (platform/MatcherEngine.h).
class MatcherEngine;
class EntryList;

// The answer of preferredLocalizations, and whether it serves a preference
// or is only the fallback to the first entry.
struct ServedLocalizations {
  std::vector<std::string> entries;
  bool served = false;
};

// What the library asks of its host (preferences, bundles, the log, the
// random source) and of the platform's locale data and formatters. The
// matching members are the real matcher's (platform/Matcher.cpp) unless an
// implementation overrides them.
class Services {
 public:
  virtual ~Services() = default;

  // ---- Locale values and identifier services ----------------------------

  // The canonical hyphen-form identifier (en_Latn -> "en", iw -> "he",
  // az_Latn -> "az-Latn"). Absent when the identifier is not well formed.
  virtual std::optional<std::string> canonicalLanguageIdentifier(std::string_view identifier) const = 0;

  // The subtags and keywords written in an identifier of either form.
  virtual Components componentsFromIdentifier(std::string_view identifier) const = 0;

  // The language of an identifier of either form, as componentsFromIdentifier
  // answers it; empty when it has none.
  virtual std::string languageOfIdentifier(std::string_view identifier) const = 0;

  // The underscore form of the components, keywords after an at sign.
  virtual std::string identifierFromComponents(const Components& components) const = 0;

  // The two-letter region codes.
  virtual std::vector<std::string> isoRegionCodes() const = 0;

  // The ISO 639 language codes.
  virtual std::vector<std::string> isoLanguageCodes() const = 0;

  // The underscore identifiers of every locale that the platform offers.
  virtual std::vector<std::string> availableLocaleIdentifiers() const = 0;

  // The languages of `region` whose share reaches `minimumShare`, largest
  // first. Returns the number of such languages and fills at most `capacity`
  // entries; with no buffer and capacity 0 it only counts. A region that ICU
  // knows but CLDR gives no population data for ("419") counts 0. An unknown
  // or malformed region, or a capacity smaller than the count, sets a failure;
  // a status that already holds a failure is left alone and 0 returned.
  virtual int32_t regionLanguageShares(const char* region, double minimumShare, LanguageShare* entries,
                                       int32_t capacity, Status* status) const = 0;

  // The regions of `language` ("de", "zh_Hant", either separator) whose share
  // reaches `minimumShare`, largest first, in the same two-call form as
  // regionLanguageShares. A language CLDR names no region for counts 0; an
  // empty or malformed one sets a failure.
  virtual int32_t languageRegionShares(const char* language, double minimumShare, RegionShare* entries,
                                       int32_t capacity, Status* status) const = 0;

  // The languages of `region` whose share reaches `minimumShare`, in canonical
  // hyphen form, largest share first, as canonicalLanguageSharesOfRegion
  // (platform/Shares.h) composes them from this object's regionLanguageShares
  // and canonicalLanguageIdentifier. Absent when the shares cannot be
  // counted; empty when they cannot be read.
  virtual std::optional<std::vector<std::string>> canonicalRegionLanguages(std::string_view region,
                                                                           double minimumShare) const = 0;

  // Writes the NUL-terminated parent of `identifier` (either separator) into
  // `buffer` and returns its length: the CLDR parent, else the identifier
  // truncated by one subtag, else "root" (so a bare language and "root" give
  // "root"). The parent is in underscore form ("en_001" for "en-AU"). A
  // malformed identifier, or a result that does not fit with its NUL, sets a
  // failure; the buffer is never filled with a truncated identifier.
  virtual int32_t parentLocaleIdentifier(const char* identifier, char* buffer, int32_t capacity,
                                         Status* status) const = 0;

  // ---- Preferences ---------------------------------------------------------

  // The user's languages, most preferred first, from the first source that
  // names any: the process's environment (LANGUAGE, LC_ALL, LC_MESSAGES and
  // LANG as gettext reads them, in BCP 47), the stored "FerrowLanguages", or
  // else "en-US". Never empty.
  virtual std::vector<std::string> userPreferredLanguages() const = 0;

  // The system's languages in order (the stored "SystemLanguages", the user's
  // file before the host's); may be empty.
  virtual std::vector<std::string> platformSystemLanguages() const = 0;

  // The device's language (the stored "DeviceLanguage" string, the user's
  // file before the host's; else the first preferred language).
  virtual std::string platformDeviceLanguage() const = 0;

  // The list stored under `key` in the user's preference file; absent when
  // the file or the value is missing, unreadable, malformed or mistyped.
  virtual std::optional<std::vector<std::string>> globalDomainValue(std::string_view key) const = 0;

  // The list stored under `key` for any user on this host: the host's file;
  // absent as for globalDomainValue.
  virtual std::optional<std::vector<std::string>> globalPreferenceValue(std::string_view key) const = 0;

  // The one candidate that best serves the preferences; absent when none does.
  virtual std::optional<std::string> mostPreferredLanguage(const std::vector<std::string>& candidates,
                                                           const std::vector<std::string>& preferred) const;

  // For the first preference that some available entry serves, the entries
  // that serve it, best first; when none is served, the first available
  // entry. Empty only for an empty available list.
  virtual std::vector<std::string> preferredLocalizations(const std::vector<std::string>& available,
                                                          const std::vector<std::string>& preferences) const;

  // The same answer, saying whether a preference was served. When none was,
  // no part of `available` serves any of `preferences` either: whether an
  // entry serves depends on the entry and the preferences alone.
  virtual ServedLocalizations servedLocalizations(const std::vector<std::string>& available,
                                                  const std::vector<std::string>& preferences) const;

  // What servedLocalizations answers pass after pass, as a ranking asks it:
  // the first pass over `available`, each further one over the entries of
  // `available` (repeats included, in their order) that no earlier pass
  // named. The passes end with one that names no entry left or serves no
  // preference, or when no entry is left; none for an empty list. The
  // real platform answers every pass from one engine over the list.
  virtual std::vector<ServedLocalizations> servedPasses(const std::vector<std::string>& available,
                                                        const std::vector<std::string>& preferences) const;

  // For each preference alone, the first entry that
  // preferredLocalizations(available, {preference}) answers, in one call;
  // absent for each when `available` is empty. The list comes as a head and
  // the rest, so that a caller who puts an entry before its own list need
  // not copy the list.
  virtual std::vector<std::optional<std::string>> bestLocalizationForEach(
      const EntryList& available, const std::vector<std::string>& preferences) const;

  // The matcher engine over `available` that the four answers above come
  // from: the process's engine for a list with this content (KeptMatcher.h).
  // May throw std::bad_alloc.
  virtual std::shared_ptr<const MatcherEngine> matcherFor(const EntryList& available) const;

  // ---- Bundles -------------------------------------------------------------

  // The platform's own bundle, whose localizations are the device languages.
  virtual Bundle platformBundle() const = 0;

  // The library's own bundle, its installed resource directory.
  virtual Bundle libraryBundle() const = 0;

  // The names of a bundle's localizations ("en", "fr", "zh_Hant").
  virtual std::vector<std::string> bundleLocalizations(const Bundle& bundle) const = 0;

  // The host application's localizations in preference order (the user's
  // preferred languages, as this platform has no application bundles).
  virtual std::vector<std::string> mainBundlePreferredLocalizations() const = 0;

  // The string for `key` in exactly that localization, never one inherited
  // from a parent; absent when missing. An empty localization means the
  // bundle's best localization for mainBundlePreferredLocalizations().
  virtual std::optional<std::string> bundleLocalizedString(const Bundle& bundle, std::string_view key,
                                                           std::string_view localization) const = 0;

  // ---- Formatting ------------------------------------------------------------

  // The best date pattern for a skeleton such as "j" in the locale; absent
  // when the pattern generator fails.
  virtual std::optional<std::string> datePatternFromTemplate(std::string_view skeleton,
                                                             const Locale& locale) const = 0;

  // The integer written in the locale's numbering system, without grouping.
  virtual std::string formatNumber(int64_t value, const Locale& locale) const = 0;

  // ---- Device, logging and facilities ----------------------------------------

  // Whether the stored "DeviceCapabilities" list (the user's file before the
  // host's) names the capability.
  virtual bool deviceCapability(std::string_view name) const = 0;

  // The same answer as the process first found it: a device's capabilities
  // are fixed for the life of a process, so the real platform reads them
  // once, for callers that ask on every call.
  virtual bool fixedDeviceCapability(std::string_view name) const = 0;

  // Whether fault-level messages reach the log.
  virtual bool faultLogEnabled() const = 0;

  // Writes a fault-level message.
  virtual void faultLog(std::string_view message) const = 0;

  // A uniformly distributed integer in [0, bound); 0 for a bound of 0.
  virtual uint32_t randomBelow(uint32_t bound) const = 0;
};

// The real platform. Each group of members is defined in the source named
// beside it; what a member builds from the platform's immutable data is kept
// there, behind the seam.
class RealServices final : public Services {
 public:
  // LocaleServices.cpp: ICU's identifiers, codes, population shares and parent locales.
  std::optional<std::string> canonicalLanguageIdentifier(std::string_view identifier) const override;
  Components componentsFromIdentifier(std::string_view identifier) const override;
  std::string languageOfIdentifier(std::string_view identifier) const override;
  std::string identifierFromComponents(const Components& components) const override;
  std::vector<std::string> isoRegionCodes() const override;
  std::vector<std::string> isoLanguageCodes() const override;
  std::vector<std::string> availableLocaleIdentifiers() const override;
  int32_t regionLanguageShares(const char* region, double minimumShare, LanguageShare* entries,
                               int32_t capacity, Status* status) const override;
  int32_t languageRegionShares(const char* language, double minimumShare, RegionShare* entries,
                               int32_t capacity, Status* status) const override;
  std::optional<std::vector<std::string>> canonicalRegionLanguages(std::string_view region,
                                                                   double minimumShare) const override;
  int32_t parentLocaleIdentifier(const char* identifier, char* buffer, int32_t capacity,
                                 Status* status) const override;

  // Preferences.cpp: the environment and the preference store.
  std::vector<std::string> userPreferredLanguages() const override;
  std::vector<std::string> platformSystemLanguages() const override;
  std::string platformDeviceLanguage() const override;
  std::optional<std::vector<std::string>> globalDomainValue(std::string_view key) const override;
  std::optional<std::vector<std::string>> globalPreferenceValue(std::string_view key) const override;

  // Bundles.cpp: ICU resource bundles.
  Bundle platformBundle() const override;
  Bundle libraryBundle() const override;
  std::vector<std::string> bundleLocalizations(const Bundle& bundle) const override;
  std::vector<std::string> mainBundlePreferredLocalizations() const override;
  std::optional<std::string> bundleLocalizedString(const Bundle& bundle, std::string_view key,
                                                   std::string_view localization) const override;

  // Matcher.cpp: every pass of a ranking from one matcher engine.
  std::vector<ServedLocalizations> servedPasses(const std::vector<std::string>& available,
                                                const std::vector<std::string>& preferences) const override;

  // Formatting.cpp: ICU's pattern generator and number formatter.
  std::optional<std::string> datePatternFromTemplate(std::string_view skeleton,
                                                     const Locale& locale) const override;
  std::string formatNumber(int64_t value, const Locale& locale) const override;

  // Device.cpp: the preference store, syslog and the random source.
  bool deviceCapability(std::string_view name) const override;
  bool fixedDeviceCapability(std::string_view name) const override;
  bool faultLogEnabled() const override;
  void faultLog(std::string_view message) const override;
  uint32_t randomBelow(uint32_t bound) const override;
};

// The services in effect: the real implementation unless a test installed its own.
const Services& services();

// The real implementation, whatever is installed.
const Services& realServices();

// Installs `replacement` (not owned; it must outlive its use) or, with
// nullptr, restores the real implementation.
void setServices(const Services* replacement);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_SERVICES_H_
