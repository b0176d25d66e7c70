#include "Command.h"

#include <utility>

namespace tongwell::tool {

std::vector<Command>& commandRegistry() {
  static std::vector<Command> commands;
  return commands;
}

CommandRegistration::CommandRegistration(std::string name, std::string summary, Setup setup,
                                         Printing printing) {
  commandRegistry().push_back(Command{std::move(name), std::move(summary), std::move(setup), printing});
}

}  // namespace tongwell::tool
