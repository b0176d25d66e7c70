#include "names/DisplayNameSupport.h"

#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "identifiers/Normalization.h"
#include "platform/ReducedIdentifier.h"
#include "platform/Services.h"

namespace tongwell::internal {

OptionalString resolvedDisplayLanguage(StringArg displayLanguage) {
  if (displayLanguage && !displayLanguage->empty())
    return normalizedLanguageIdentifierFromString(displayLanguage);
  const std::vector<std::string> localizations = platform::services().mainBundlePreferredLocalizations();
  if (localizations.empty()) return std::nullopt;
  return normalizedLanguageIdentifierFromString(localizations.front());
}

namespace {

struct DisplayNamesKey {
  std::string locale;
  UDisplayContext capitalization;
  UDisplayContext length;

  friend bool operator==(const DisplayNamesKey&, const DisplayNamesKey&) = default;
};

struct KeptDisplayNames {
  DisplayNamesKey key;
  DisplayNamesHandle handle;
  UErrorCode status;
};

// The objects opened last, most recently used first.
class DisplayNamesStore {
 public:
  DisplayNamesHandle open(DisplayNamesKey key, UErrorCode* status) {
    if (U_FAILURE(*status)) return nullptr;
    {
      const std::lock_guard lock(mutex_);
      const auto found = std::find_if(kept_.begin(), kept_.end(),
                                      [&](const KeptDisplayNames& entry) { return entry.key == key; });
      if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1);
        *status = kept_.front().status;
        return kept_.front().handle;
      }
    }
    UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, key.capitalization, key.length};
    UErrorCode opened = U_ZERO_ERROR;
    DisplayNamesHandle handle(uldn_openForContext(key.locale.c_str(), contexts, 3, &opened), uldn_close);
    *status = opened;
    // An object that failed to open is not kept: a later call tries again.
    if (!handle || U_FAILURE(opened)) return handle;
    const std::lock_guard lock(mutex_);
    if (kept_.size() >= kKeptDisplayNames) kept_.pop_back();
    kept_.insert(kept_.begin(), {std::move(key), handle, opened});
    return handle;
  }

 private:
  std::mutex mutex_;
  std::vector<KeptDisplayNames> kept_;
};

}  // namespace

DisplayNamesHandle openDisplayNames(const OptionalString& displayLanguage, UDisplayContext capitalization,
                                    UDisplayContext length, UErrorCode* status) {
  // Without a display language ICU's default locale is asked on purpose,
  // by its name at the time of the call.
  std::string locale = displayLanguage ? platform::internal::reducedIcuIdentifier(*displayLanguage, {})
                                       : std::string(uloc_getDefault());
  // Never destroyed: a thread may still ask for names while the process exits.
  static DisplayNamesStore* const store = new DisplayNamesStore;
  return store->open({std::move(locale), capitalization, length}, status);
}

std::string utf8FromUtf16(const UChar* units, int32_t length) {
  std::string text;
  icu::UnicodeString(units, length).toUTF8String(text);
  return text;
}

}  // namespace tongwell::internal
