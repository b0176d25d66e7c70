// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The JSON preference store on arbitrary file contents: the input is written
// as both the user's and the host's preferences.json, then every key is read
// through the store and through the platform operations built on it. A
// malformed, mistyped or oversized file must read as absent, never crash and
// never give part of a value.
#include <fstream>

#include "FuzzSupport.h"
#include "languages/SystemLanguages.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace {

using namespace tongwell;
using platform::PreferenceLevel;

void writeFile(const std::string& directory, std::string_view contents) {
  std::filesystem::create_directories(directory + "/tongwell");
  std::ofstream file(directory + "/tongwell/preferences.json", std::ios::binary | std::ios::trunc);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

void checkList(const std::optional<std::vector<std::string>>& list) {
  if (!list) return;
  for (const std::string& value : *list) TONGWELL_FUZZ_CHECK(value.find('\0') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& directory = fuzz::isolateFromMachineSettings();
  const std::string_view contents = fuzz::asText(data, size);
  writeFile(directory, contents);
  writeFile(directory + "/host", contents);

  for (PreferenceLevel level : {PreferenceLevel::kUser, PreferenceLevel::kHost}) {
    for (const char* key :
         {"FerrowLanguages", "SystemLanguages", "DeviceCapabilities", "DeviceLanguage", ""}) {
      checkList(platform::storedList(level, key));
      const std::optional<std::string> value = platform::storedString(level, key);
      if (value) TONGWELL_FUZZ_CHECK(value->find('\0') == std::string::npos);
    }
  }

  const platform::Services& services = platform::services();
  checkList(services.globalDomainValue("FerrowLanguages"));
  checkList(services.globalPreferenceValue("FerrowLanguages"));
  TONGWELL_FUZZ_CHECK(!services.userPreferredLanguages().empty());
  checkList(services.platformSystemLanguages());
  services.platformDeviceLanguage();
  services.deviceCapability("marigold");
  const std::vector<std::string> global = internal::globalPreferredLanguages();
  TONGWELL_FUZZ_CHECK(!global.empty());
  checkList(global);
  return 0;
}
