// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Shared helpers of the fuzz targets: the decoding of an input into
// strings, lists and small integers, a check that aborts (so that libFuzzer
// records the input) when a documented property does not hold, and a
// platform whose answers come from the input instead of the machine.
//
// Inputs are text so that seeds stay readable: fields are separated by line
// feeds, and a line that is exactly "--" separates two lists. Every other
// byte, NUL and invalid UTF-8 included, belongs to its field.
#ifndef TONGWELL_FUZZ_FUZZSUPPORT_H_
#define TONGWELL_FUZZ_FUZZSUPPORT_H_

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"

namespace tongwell::fuzz {

// Aborts with the failed condition, which libFuzzer reports as a crash.
#define TONGWELL_FUZZ_CHECK(condition)                                                      \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The fields of `text` separated by line feeds; an input without a line
// feed is one field, an empty input none.
inline std::vector<std::string> lines(std::string_view text, size_t limit = SIZE_MAX) {
  std::vector<std::string> result;
  size_t start = 0;
  while (start < text.size() && result.size() < limit) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    result.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// The fields before and after the first line that is exactly "--"; the
// second list is absent when there is no such line.
struct TwoLists {
  std::vector<std::string> first;
  std::optional<std::vector<std::string>> second;
};

inline TwoLists twoLists(std::string_view text, size_t limit) {
  TwoLists result;
  for (std::string& field : lines(text, 2 * limit + 1)) {
    if (!result.second && field == "--") {
      result.second.emplace();
    } else {
      auto& list = result.second ? *result.second : result.first;
      if (list.size() < limit) list.push_back(std::move(field));
    }
  }
  return result;
}

// A field as an argument: "(absent)" stands for an absent one.
inline std::optional<std::string_view> argument(const std::string& field) {
  if (field == "(absent)") return std::nullopt;
  return field;
}

// Reads the first byte of the input as flags and small integers; an empty
// input gives zero.
class Selector {
 public:
  Selector(const uint8_t*& data, size_t& size) {
    if (size > 0) {
      bits_ = data[0];
      ++data;
      --size;
    }
  }
  bool flag(int bit) const { return (bits_ >> bit) & 1; }
  // An integer made of `count` bits from `bit` on, mapped onto [low, low + 2^count).
  int64_t integer(int bit, int count, int64_t low) const {
    return low + static_cast<int64_t>((bits_ >> bit) & ((1u << count) - 1));
  }

 private:
  uint8_t bits_ = 0;
};

inline bool hasDuplicates(const std::vector<std::string>& list) {
  std::vector<std::string> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

inline bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Points the preference store at an empty directory of its own and clears
// the process's language settings, so that no target reads the machine's.
// Returns the directory (made once per process).
inline const std::string& isolateFromMachineSettings() {
  static const std::string directory = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tongwell-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (pattern + "/host").c_str(), 1);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "C.UTF-8", 1);
    return pattern;
  }();
  return directory;
}

// The real platform, except for the answers that a target has set from its
// input: the user's and the system's languages, the host application's
// localizations, the device capability and the random source. Unset answers
// stay real.
class InputServices : public testing::PassThroughServices {
 public:
  std::optional<std::vector<std::string>> preferredLanguages;
  std::optional<std::vector<std::string>> systemLanguages;
  std::optional<std::vector<std::string>> mainBundleLocalizations;
  std::optional<bool> capability;
  std::vector<uint8_t> randomBytes;

  std::vector<std::string> userPreferredLanguages() const override {
    return preferredLanguages ? *preferredLanguages : PassThroughServices::userPreferredLanguages();
  }
  std::vector<std::string> platformSystemLanguages() const override {
    return systemLanguages ? *systemLanguages : PassThroughServices::platformSystemLanguages();
  }
  std::vector<std::string> mainBundlePreferredLocalizations() const override {
    return mainBundleLocalizations ? *mainBundleLocalizations
                                   : PassThroughServices::mainBundlePreferredLocalizations();
  }
  bool fixedDeviceCapability(std::string_view name) const override {
    return capability ? *capability : PassThroughServices::fixedDeviceCapability(name);
  }
  // Draws come from the input, in turn, so that a finding replays exactly.
  // Fault messages are formatted but go nowhere, so that a run does not
  // fill the system log.
  bool faultLogEnabled() const override { return true; }
  void faultLog(std::string_view message) const override { TONGWELL_FUZZ_CHECK(!message.empty()); }
  uint32_t randomBelow(uint32_t bound) const override {
    if (bound == 0) return 0;
    const uint8_t byte = randomBytes.empty() ? 0 : randomBytes[nextRandom_++ % randomBytes.size()];
    const uint32_t draw = byte % bound;
    TONGWELL_FUZZ_CHECK(draw < bound);
    return draw;
  }

 private:
  mutable size_t nextRandom_ = 0;
};

// Isolates the process from the machine's settings and installs the
// input-driven platform, whose answers all start out real. Call it from
// LLVMFuzzerInitialize.
inline InputServices& setUp() {
  static InputServices services;
  isolateFromMachineSettings();
  platform::setServices(&services);
  return services;
}

}  // namespace tongwell::fuzz

#endif  // TONGWELL_FUZZ_FUZZSUPPORT_H_
