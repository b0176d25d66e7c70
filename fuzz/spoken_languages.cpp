// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Spoken languages of a list decoded from the input, one language a line;
// the first byte's low bit adds the languages of the regions that the
// languages name.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;

constexpr size_t kListLimit = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const StringList languages = fuzz::lines(fuzz::asText(data, size), kListLimit);

  StringList single;
  for (const std::string& language : languages) {
    for (std::string& spoken : TongwellExtensions::spokenLanguagesForLanguage(language)) {
      single.push_back(std::move(spoken));
    }
  }
  const StringList spoken = TongwellExtensions::spokenLanguagesForLanguages(languages, selector.flag(0));
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(spoken));
  for (const std::string& language : single) TONGWELL_FUZZ_CHECK(fuzz::contains(spoken, language));
  TONGWELL_FUZZ_CHECK(TongwellExtensions::spokenLanguagesForLanguage(std::nullopt).empty());
  TONGWELL_FUZZ_CHECK(!TongwellExtensions::availableSpokenLanguages().empty());
  return 0;
}
