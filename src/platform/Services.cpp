#include "platform/Services.h"

#include <atomic>

namespace tongwell::platform {
namespace {

const Services& realServices() {
  static const Services real;
  return real;
}

std::atomic<const Services*> installed{nullptr};

}  // namespace

const Services& services() {
  const Services* replacement = installed.load(std::memory_order_acquire);
  return replacement != nullptr ? *replacement : realServices();
}

bool realServicesInstalled() { return installed.load(std::memory_order_acquire) == nullptr; }

void setServices(const Services* replacement) { installed.store(replacement, std::memory_order_release); }

}  // namespace tongwell::platform
