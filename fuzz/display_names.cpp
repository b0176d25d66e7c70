// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language and region display names with every argument from the input:
// lines for the language, the display language and the region ("(absent)"
// for an absent one). The first byte selects the context (bits 0-2, -1 to
// 6), the length (bits 3-4, -1 to 2), the short flag (bit 5), the device's
// "marigold" capability (bit 6), and (bit 7) a host application without
// localizations, so that an empty display language finds none; otherwise a
// fourth line is the host application's first localization.
#include <tongwell/TongwellExtensions.h>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;

fuzz::InputServices* inputPlatform = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  inputPlatform = &fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const std::vector<std::string> fields = fuzz::lines(fuzz::asText(data, size), 4);
  auto field = [&](size_t i) { return i < fields.size() ? fuzz::argument(fields[i]) : StringArg(""); };
  const StringArg language = field(0);
  const StringArg displayLanguage = field(1);
  const StringArg region = field(2);
  const int64_t context = selector.integer(0, 3, -1);
  const int64_t length = selector.integer(3, 2, -1);
  const bool isShort = selector.flag(5);
  inputPlatform->capability = selector.flag(6);
  inputPlatform->mainBundleLocalizations =
      selector.flag(7) ? StringList() : StringList{fields.size() > 3 ? fields[3] : "en-US", "en-US"};

  const Locale receiver(displayLanguage.value_or(""));
  const OptionalString name = TongwellExtensions::displayNameForLanguage(language, displayLanguage, context);
  TONGWELL_FUZZ_CHECK(name.has_value() == language.has_value());
  TONGWELL_FUZZ_CHECK(
      TongwellExtensions::displayNameForLanguage(receiver, language, displayLanguage, context) == name);
  const OptionalString localized =
      TongwellExtensions::localizedStringForLanguage(receiver, language, context, length);
  TONGWELL_FUZZ_CHECK(localized.has_value() == language.has_value());
  TongwellExtensions::localizedStringForLanguage(receiver, language, context);

  const OptionalString regionName =
      TongwellExtensions::displayNameForRegion(region, displayLanguage, context, isShort);
  TONGWELL_FUZZ_CHECK(regionName.has_value() == region.has_value());
  TONGWELL_FUZZ_CHECK(TongwellExtensions::displayNameForRegion(receiver, region, displayLanguage, context,
                                                               isShort) == regionName);
  const OptionalString localizedRegion =
      TongwellExtensions::localizedStringForRegion(receiver, region, context, isShort);
  TONGWELL_FUZZ_CHECK(localizedRegion.has_value() == region.has_value());
  return 0;
}
