// --preferred: the user's preferences where a command takes them; the user's
// own languages (environment, then preference files) when it is left out.
#ifndef TONGWELL_TOOL_PREFERREDLANGUAGES_H_
#define TONGWELL_TOOL_PREFERREDLANGUAGES_H_

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Arguments.h"

namespace tongwell::tool {

struct PreferredOption {
  std::shared_ptr<ListOption> preferred;
  // The languages given, else the user's preferred languages.
  std::vector<std::string> get() const;
};

// Adds --preferred to `command`.
std::shared_ptr<PreferredOption> addPreferredOption(CLI::App& command);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_PREFERREDLANGUAGES_H_
