// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Numbering systems and their samples for locales made from the input: the
// first line is the locale identifier, the second a numbering-system name
// ("(absent)" for none), which also goes into the identifier's "numbers"
// keyword. The first byte's low bit selects the short sample. Also the
// day-period position of the same locales.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;

void numberingSystems(const Locale& locale, StringArg system, bool isShort) {
  TONGWELL_FUZZ_CHECK(!TongwellExtensions::numberingSystem(locale).empty());
  const StringList available = TongwellExtensions::availableNumberingSystems(locale);
  TONGWELL_FUZZ_CHECK(fuzz::contains(available, "latn"));
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(available));
  TongwellExtensions::localizedStringForNumberingSystem(locale, system, isShort);
  for (const std::string& name : available)
    TongwellExtensions::localizedStringForNumberingSystem(locale, name, true);
  const DayPeriodPosition position = TongwellExtensions::positionOfDayPeriodInFormattedTime(locale);
  TONGWELL_FUZZ_CHECK(position == DayPeriodPositionNone || position == DayPeriodPositionBeforeHour ||
                      position == DayPeriodPositionAfterHour);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const std::vector<std::string> fields = fuzz::lines(fuzz::asText(data, size), 2);
  const std::string identifier = fields.empty() ? std::string() : fields[0];
  const StringArg system = fields.size() > 1 ? fuzz::argument(fields[1]) : std::nullopt;
  const bool isShort = selector.flag(0);

  numberingSystems(Locale(identifier), system, isShort);
  if (system) numberingSystems(Locale(identifier + "@numbers=" + std::string(*system)), system, isShort);
  return 0;
}
