// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Device capabilities, fault logging and the random source.
#include <sys/random.h>
#include <syslog.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/PreferenceKeys.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

// A seed for a thread's generator. std::random_device may throw; the kernel's
// pool is asked without blocking, and the clock stands in when it will not answer.
uint32_t generatorSeed() noexcept {
  uint32_t seed = 0;
  if (getrandom(&seed, sizeof seed, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof seed)) return seed;
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

bool RealServices::deviceCapability(std::string_view name) const {
  const std::optional<std::vector<std::string>> capabilities = storedListOfUserOrHost(kDeviceCapabilitiesKey);
  return capabilities && std::find(capabilities->begin(), capabilities->end(), name) != capabilities->end();
}

bool RealServices::fixedDeviceCapability(std::string_view name) const {
  static const std::optional<std::vector<std::string>> capabilities =
      storedListOfUserOrHost(kDeviceCapabilitiesKey);
  return capabilities && std::find(capabilities->begin(), capabilities->end(), name) != capabilities->end();
}

bool RealServices::faultLogEnabled() const {
  // A mask of 0 leaves the mask as it is and only reports it.
  return (setlogmask(0) & LOG_MASK(LOG_CRIT)) != 0;
}

void RealServices::faultLog(std::string_view message) const {
  const std::string text(message);
  syslog(LOG_CRIT, "%s", text.c_str());
}

uint32_t RealServices::randomBelow(uint32_t bound) const {
  if (bound == 0) return 0;
  thread_local std::mt19937 generator{generatorSeed()};
  return std::uniform_int_distribution<uint32_t>(0, bound - 1)(generator);
}

}  // namespace tongwell::platform
