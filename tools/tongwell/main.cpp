// tongwell: every operation of the library, one command each, answering one
// JSON value (or text lines with --text).
#include <tongwell/Version.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "Arguments.h"
#include "Command.h"
#include "Output.h"

namespace {

constexpr int kUsageError = 2;

std::string versionText() {
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << TongwellVersionNumber;
  return text.str();
}

// A CLI11 error message on one line.
std::string oneLine(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

int run(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!tongwell::tool::isValidUtf8(argv[i])) {
      std::cerr << "tongwell: argument " << i << " is not valid UTF-8" << std::endl;
      return kUsageError;
    }
  }

  CLI::App app{"Language and region utilities: every library operation as a command.", "tongwell"};
  app.set_version_flag("--version", versionText(), "Print the library's version number and exit");
  bool text = false;
  app.add_flag("--text", text, "Print a string, or each element of a list, on a line of its own")
      ->configurable(false);
  app.require_subcommand(1);
  app.fallthrough();

  auto& registry = tongwell::tool::commandRegistry();
  std::sort(registry.begin(), registry.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  tongwell::tool::Action chosen;
  auto printing = tongwell::tool::Printing::Json;
  for (const auto& command : registry) {
    CLI::App* sub = app.add_subcommand(command.name, command.summary);
    auto action = std::make_shared<tongwell::tool::Action>(command.setup(*sub));
    sub->callback([action, &chosen, &printing, kind = command.printing] {
      chosen = *action;
      printing = kind;
    });
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion&) {
    std::cout << versionText() << std::endl;
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "tongwell: " << oneLine(error.what()) << " (see tongwell --help)" << std::endl;
    return kUsageError;
  }
  if (!chosen) return kUsageError;

  const tongwell::tool::Json answer = chosen();
  if (printing == tongwell::tool::Printing::Report && answer.is_string()) {
    std::cout << answer.get<std::string>();
  } else if (text) {
    tongwell::tool::printText(std::cout, answer);
  } else {
    tongwell::tool::printJson(std::cout, answer);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tongwell: " << oneLine(error.what()) << std::endl;
    return 1;
  }
}
