#include "PreferredLanguages.h"

#include "platform/Services.h"

namespace tongwell::tool {

std::vector<std::string> PreferredOption::get() const {
  if (auto languages = preferred->get()) return *languages;
  return platform::services().userPreferredLanguages();
}

std::shared_ptr<PreferredOption> addPreferredOption(CLI::App& command) {
  auto holder = std::make_shared<PreferredOption>();
  holder->preferred = addListOption(command, "--preferred",
                                    "Preferred languages, most preferred first (default: the user's)");
  return holder;
}

}  // namespace tongwell::tool
