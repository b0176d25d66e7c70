// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Country-code top-level domains of locales made from the input: the first
// line as a locale identifier, and as a region under "und". In ASCII form a
// list has as many labels as in Unicode form: a label that cannot be
// converted stays as stored.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;

void domains(const Locale& locale) {
  const OptionalStringList unicode =
      TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(locale, false);
  const OptionalStringList ascii = TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(locale, true);
  TONGWELL_FUZZ_CHECK(unicode.has_value() == ascii.has_value());
  if (!unicode) return;
  TONGWELL_FUZZ_CHECK(!unicode->empty() && unicode->size() == ascii->size());
  TONGWELL_FUZZ_CHECK(unicode->front() == ascii->front());
  for (const std::string& label : *ascii) TONGWELL_FUZZ_CHECK(!label.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> fields = fuzz::lines(fuzz::asText(data, size), 1);
  const std::string text = fields.empty() ? std::string() : fields[0];
  domains(Locale(text));
  domains(Locale("und_" + text));
  domains(Locale(fuzz::asText(data, size)));
  return 0;
}
