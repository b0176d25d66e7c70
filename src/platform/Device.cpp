// Device capabilities, fault logging and the random source.
#include <syslog.h>

#include <algorithm>
#include <random>

#include "platform/Services.h"

namespace tongwell::platform {

bool Services::deviceCapability(std::string_view name) const {
  const std::optional<std::vector<std::string>> capabilities = globalPreferenceValue("DeviceCapabilities");
  return capabilities && std::find(capabilities->begin(), capabilities->end(), name) != capabilities->end();
}

bool Services::faultLogEnabled() const {
  // A mask of 0 leaves the mask as it is and only reports it.
  return (setlogmask(0) & LOG_MASK(LOG_CRIT)) != 0;
}

void Services::faultLog(std::string_view message) const {
  const std::string text(message);
  syslog(LOG_CRIT, "%s", text.c_str());
}

uint32_t Services::randomBelow(uint32_t bound) const {
  if (bound == 0) return 0;
  thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<uint32_t>(0, bound - 1)(generator);
}

}  // namespace tongwell::platform
