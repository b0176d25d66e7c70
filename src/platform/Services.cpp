// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/Services.h"

#include <atomic>

namespace tongwell::platform {
namespace {

std::atomic<const Services*> installed{nullptr};

}  // namespace

const Services& realServices() {
  // Never destroyed: threads may still ask it while the process exits.
  static const Services* const real = new RealServices;
  return *real;
}

const Services& services() {
  const Services* replacement = installed.load(std::memory_order_acquire);
  return replacement != nullptr ? *replacement : realServices();
}

void setServices(const Services* replacement) { installed.store(replacement, std::memory_order_release); }

}  // namespace tongwell::platform
