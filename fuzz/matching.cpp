// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language matching on lists decoded from the input: the available list,
// a line "--", then the preferred list (absent without that line). The first
// byte's low bit makes the available list absent; its next two bits add the
// minimized language list and the related languages of the preferred list
// (each costs hundreds of matcher queries, so only some inputs pay for it).
// Also the platform's matcher beneath it.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"
#include "platform/Services.h"

namespace {

using namespace tongwell;

constexpr size_t kListLimit = 12;

void platformMatcher(const StringList& available, const StringList& preferred) {
  const platform::Services& services = platform::services();
  const StringList localizations = services.preferredLocalizations(available, preferred);
  TONGWELL_FUZZ_CHECK(available.empty() == localizations.empty());
  for (const std::string& entry : localizations) TONGWELL_FUZZ_CHECK(fuzz::contains(available, entry));
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(localizations));
  if (const OptionalString best = services.mostPreferredLanguage(available, preferred)) {
    TONGWELL_FUZZ_CHECK(fuzz::contains(available, *best));
  }
}

void matching(const OptionalStringList& available, const OptionalStringList& preferred) {
  const StringList matched = TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, preferred);
  TONGWELL_FUZZ_CHECK(matched.size() <= (preferred ? preferred->size() : 0));
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(matched));
  for (const std::string& entry : matched) {
    TONGWELL_FUZZ_CHECK(entry == "zxx" || (available && fuzz::contains(*available, entry)));
  }
}

void minimizedLanguages(const OptionalStringList& languages) {
  const StringList minimized = TongwellExtensions::minimizedLanguagesFromLanguages(languages);
  if (!languages || languages->empty()) TONGWELL_FUZZ_CHECK(minimized.empty());
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(minimized));
}

void relatedLanguages(const OptionalStringList& languages) {
  if (languages) {
    for (const std::string& language : *languages) {
      TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(TongwellExtensions::relatedLanguagesForLanguage(language)));
    }
  }
  const StringList extended = TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(languages);
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(extended));
  if (languages) {
    for (const std::string& language : *languages) TONGWELL_FUZZ_CHECK(fuzz::contains(extended, language));
  } else {
    TONGWELL_FUZZ_CHECK(extended.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  fuzz::TwoLists lists = fuzz::twoLists(fuzz::asText(data, size), kListLimit);
  const OptionalStringList available = selector.flag(0) ? std::nullopt : OptionalStringList(lists.first);
  const OptionalStringList& preferred = lists.second;

  platformMatcher(lists.first, preferred.value_or(StringList()));
  matching(available, preferred);
  if (selector.flag(1)) minimizedLanguages(preferred ? preferred : available);
  if (selector.flag(2)) relatedLanguages(preferred ? preferred : available);
  return 0;
}
