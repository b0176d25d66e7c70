// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language abbreviations of a list decoded from the input, one language a
// line; the first byte's low bit minimizes the variants. The answer has one
// abbreviation per language, and minimizing only ever shortens an entry to
// its first part.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;

constexpr size_t kListLimit = 64;

std::string_view firstPart(std::string_view abbreviation) {
  return abbreviation.substr(0, abbreviation.find(' '));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const StringList languages = fuzz::lines(fuzz::asText(data, size), kListLimit);

  const StringList full = TongwellExtensions::abbreviationsForLanguages(languages, false);
  TONGWELL_FUZZ_CHECK(full.size() == languages.size());
  if (selector.flag(0)) {
    const StringList minimized = TongwellExtensions::abbreviationsForLanguages(languages, true);
    TONGWELL_FUZZ_CHECK(minimized.size() == languages.size());
    for (size_t i = 0; i < full.size(); ++i) {
      TONGWELL_FUZZ_CHECK(minimized[i] == full[i] || minimized[i] == firstPart(full[i]));
    }
  }
  return 0;
}
