// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Tool.h"

#include <tongwell/Version.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>

#include "Arguments.h"
#include "Examples.h"
#include "ManPage.h"
#include "Output.h"
#include "Suggestions.h"

namespace tongwell::tool {
namespace {

constexpr const char* kDescription =
    "Language and region utilities: every library operation as a command, answering one JSON value.";

constexpr const char* kFooter =
    "Run 'tongwell help COMMAND' for a command's options and an example.\n"
    "'tongwell batch' answers one request per line of standard input, one JSON value per line.\n"
    "Exit status: 0 answered, 1 absent answer with --exit-status or a failed write, 2 error of use.";

// The options every command takes, with the output they shape.
struct GlobalFlag {
  const char* name;
  const char* description;
  bool OutputOptions::*field;
};
constexpr GlobalFlag kGlobalFlags[] = {
    {"--text", "Print a string, or each element of a list, on a line of its own, control characters escaped",
     &OutputOptions::text},
    {"--pretty", "Indent the JSON answer", &OutputOptions::pretty},
    {"--exit-status", "Exit with status 1 when the answer is absent (null)", &OutputOptions::exitStatus},
    {"--json", "With --version: the versions as one JSON object", &OutputOptions::json},
};

// The flags that shape a command's output, which it takes anywhere before "--".
bool isOutputFlag(const GlobalFlag& flag) { return flag.field != &OutputOptions::json; }

Evaluation usageError(std::string message) {
  Evaluation evaluation;
  evaluation.kind = Evaluation::Kind::UsageError;
  evaluation.error = std::move(message);
  return evaluation;
}

Evaluation shown(std::string text) {
  Evaluation evaluation;
  evaluation.kind = Evaluation::Kind::Shown;
  evaluation.shown = std::move(text);
  return evaluation;
}

// A CLI11 message on one line.
std::string oneLine(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

std::string versionString(const UVersionInfo version) {
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return text;
}

// The CLDR version of ICU's data, as ulocdata_getCLDRVersion() reads it but
// with ICU's common library only (the tool links no other).
void cldrVersion(UVersionInfo version, UErrorCode& status) {
  UResourceBundle* supplemental = ures_openDirect(nullptr, "supplementalData", &status);
  int32_t length = 0;
  const UChar* text = ures_getStringByKey(supplemental, "cldrVersion", &length, &status);
  ures_close(supplemental);
  if (U_FAILURE(status) || length >= U_MAX_VERSION_STRING_LENGTH) return;
  char invariant[U_MAX_VERSION_STRING_LENGTH] = {};
  u_UCharsToChars(text, invariant, length);
  u_versionFromString(version, invariant);
}

std::string versionText(bool json) {
  UVersionInfo icu;
  u_getVersion(icu);
  UVersionInfo cldr = {};
  UErrorCode status = U_ZERO_ERROR;
  cldrVersion(cldr, status);
  const std::string cldrText = U_SUCCESS(status) ? versionString(cldr) : "unknown";
  if (json) {
    const Json versions = {{"tongwell", versionNumber()}, {"icu", versionString(icu)}, {"cldr", cldrText}};
    return versions.dump() + "\n";
  }
  return "tongwell " + versionNumber() + "\nICU " + versionString(icu) + "\nCLDR " + cldrText + "\n";
}

std::vector<std::string> globalFlagNames() {
  std::vector<std::string> names = {"--help", "--version"};
  for (const GlobalFlag& flag : kGlobalFlags) names.emplace_back(flag.name);
  return names;
}

std::vector<std::string> commandNames() {
  std::vector<std::string> names = {"help"};
  for (const Command* command : sortedCommands()) names.push_back(command->name);
  return names;
}

std::string unknownCommand(const std::string& name) {
  return "unknown command '" + name + "'" + didYouMean(name, commandNames()) + " (see tongwell --help)";
}

std::string exampleFooter(const Command& command) {
  const CommandExample* example = exampleFor(command.name);
  if (example == nullptr) return {};
  std::string output(example->output);
  std::string indented;
  for (size_t start = 0; start <= output.size();) {
    const size_t end = std::min(output.find('\n', start), output.size());
    indented += "  " + output.substr(start, end - start) + "\n";
    start = end + 1;
  }
  const std::string note =
      "Every command also takes --text, --pretty and --exit-status (see tongwell --help).\n";
  return note + "\nExample:\n  $ " + exampleCommandLine(*example) + "\n" + indented;
}

// The names an unexpected option could have meant: the command's and the
// output flags.
std::vector<std::string> optionNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const GlobalFlag& flag : kGlobalFlags) {
    if (isOutputFlag(flag)) names.emplace_back(flag.name);
  }
  for (const CLI::Option* option : command.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

// The first argument left over that was written as an option, before any "--".
std::optional<std::string> unknownOption(const CLI::App& app, const std::vector<std::string>& arguments) {
  const auto separator = std::find(arguments.begin(), arguments.end(), "--");
  for (const std::string& extra : app.remaining()) {
    if (extra.size() > 1 && extra.starts_with("-") &&
        std::find(arguments.begin(), separator, extra) != separator)
      return extra;
  }
  return std::nullopt;
}

// CLI11's own message in the tool's words: lower case, and a value that an
// option lacks said plainly.
std::string inToolWords(std::string message) {
  message = oneLine(std::move(message));
  if (message.ends_with(" missing") && message.find(" required ") != std::string::npos) {
    return message.substr(0, message.find(':')) + " needs a value";
  }
  if (constexpr std::string_view kOverride = " was given a disallowed flag override";
      message.ends_with(kOverride))
    return "--" + message.substr(0, message.size() - kOverride.size()) + " takes no value";
  if (message.size() > 1 && message[0] >= 'A' && message[0] <= 'Z' && message[1] >= 'a' && message[1] <= 'z')
    message[0] = static_cast<char>(message[0] - 'A' + 'a');
  return message;
}

// What was wrong with the command line, on one line: an unknown option
// first (with the nearest known one), whatever else CLI11 found after it.
std::string parseErrorMessage(const CLI::ParseError& error, const CLI::App& app, const Command& command,
                              const std::vector<std::string>& arguments) {
  const std::string help = " (see tongwell help " + command.name + ")";
  if (const auto option = unknownOption(app, arguments)) {
    return "unknown option '" + *option + "' of " + command.name + didYouMean(*option, optionNames(app)) +
           help;
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    for (const std::string& extra : app.remaining()) {
      if (extra != "--") return "unexpected argument '" + extra + "' for " + command.name + help;
    }
  }
  if (dynamic_cast<const InvalidValue*>(&error) != nullptr) return error.what() + help;
  return inToolWords(error.what()) + help;
}

constexpr const char* kHelpOfHelp =
    "Show the commands, or how to use one\n"
    "Usage: tongwell help [COMMAND]\n"
    "       tongwell help --man\n\n"
    "Without a command, the list of commands (the same as tongwell --help); with one, its options\n"
    "and an example (the same as tongwell COMMAND --help); with --man, the manual page in roff.\n";

// Shows what an option's value is instead of CLI11's "TEXT": positionals
// are named already, and string options by what they hold.
void nameValues(CLI::App& command) {
  static const std::pair<const char*, const char*> kValueNames[] = {
      {"display-language", "LANG"}, {"locale", "ID"},      {"bundle", "DIR"},
      {"subdivision", "CODE"},      {"available", "LIST"}, {"accept-language", "HEADER"},
      {"default", "LANG"}};
  for (CLI::Option* option : command.get_options({})) {
    if (option->get_type_name() != "TEXT") continue;
    if (option->get_positional()) option->type_name("");
    for (const auto& [name, value] : kValueNames) {
      if (option->check_lname(name)) option->type_name(value);
    }
  }
}

}  // namespace

// The parser of every command, each a subcommand, for the help that lists
// them, the manual page and completion.
struct CommandLine {
  std::unique_ptr<CLI::App> app = std::make_unique<CLI::App>(kDescription, "tongwell");
  OutputOptions output;
  bool versionAsked = false;    // read before the parser is built; here for help
  std::vector<Action> actions;  // one a command, held for the options that write into them

  explicit CommandLine(const std::vector<const Command*>& commands) {
    app->get_formatter()->label("SUBCOMMAND", "COMMAND");
    app->set_help_flag("-h,--help", "Show this help; after a command, that command's help");
    for (const GlobalFlag& flag : kGlobalFlags)
      app->add_flag(flag.name, output.*flag.field, flag.description);
    app->add_flag("-V,--version", versionAsked,
                  "Print the library's version and the ICU and CLDR versions it answers from");
    app->require_subcommand(1);
    app->footer(kFooter);
    for (const Command* command : commands) {
      CLI::App* sub = app->add_subcommand(command->name, command->summary);
      sub->group("Commands");
      sub->footer(exampleFooter(*command));
      actions.push_back(command->setup(*sub));
      nameValues(*sub);
    }
  }
};

// The parser of one command on its own, so that everything after "--" is an
// operand: the command's options and its action.
struct SingleCommandLine {
  CLI::App app;
  Action action;

  explicit SingleCommandLine(const Command& command) : app(command.summary, "tongwell " + command.name) {
    app.set_help_flag("-h,--help", "Show this help; after a command, that command's help");
    app.footer(exampleFooter(command));
    action = command.setup(app);
    nameValues(app);
  }
};

const char* flagBatchRefuses(const OutputOptions& output) {
  for (const GlobalFlag& flag : kGlobalFlags) {
    if (isOutputFlag(flag) && output.*flag.field) return flag.name;
  }
  return nullptr;
}

std::unique_ptr<CLI::App> fullCommandLine() {
  // The actions stay with the parser: its options write into what they hold.
  auto line = std::make_shared<CommandLine>(sortedCommands());
  std::unique_ptr<CLI::App> app = std::move(line->app);
  app->callback([line] {});
  return app;
}

std::string versionNumber() {
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << TongwellVersionNumber;
  return text.str();
}

namespace {

// `arguments` without the output flags before "--", which set `output`.
std::vector<std::string> takeOutputFlags(const std::vector<std::string>& arguments, OutputOptions& output) {
  std::vector<std::string> rest;
  bool operands = false;
  for (const std::string& argument : arguments) {
    operands = operands || argument == "--";
    const auto flag =
        std::find_if(std::begin(kGlobalFlags), std::end(kGlobalFlags),
                     [&](const GlobalFlag& f) { return isOutputFlag(f) && argument == f.name; });
    if (operands || flag == std::end(kGlobalFlags)) {
      rest.push_back(argument);
    } else {
      output.*flag->field = true;
    }
  }
  return rest;
}

// Runs one command on the arguments after its name.
Evaluation evaluateCommand(const Command& command, const std::vector<std::string>& arguments,
                           const OutputOptions& given) {
  SingleCommandLine line(command);
  OutputOptions output = given;
  const std::vector<std::string> rest = takeOutputFlags(arguments, output);
  std::vector<std::string> reversed(rest.rbegin(), rest.rend());
  try {
    line.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return shown(line.app.help());
  } catch (const CLI::ParseError& error) {
    return usageError(parseErrorMessage(error, line.app, command, rest));
  }

  Evaluation evaluation;
  evaluation.output = output;
  if (command.name == "batch") {
    if (const char* flag = flagBatchRefuses(output)) {
      return usageError(std::string(flag) +
                        " does not apply to batch, whose answers are one JSON value a line "
                        "(see tongwell help batch)");
    }
    evaluation.kind = Evaluation::Kind::Batch;
    return evaluation;
  }
  try {
    evaluation.answer = line.action();
  } catch (const UsageError& error) {
    return usageError(error.what() + std::string(" (see tongwell help ") + command.name + ")");
  }
  evaluation.kind = Evaluation::Kind::Answer;
  evaluation.printing = command.printing;
  return evaluation;
}

// tongwell help [COMMAND | --man].
Evaluation evaluateHelp(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return shown(fullCommandLine()->help());
  if (arguments.size() > 1) return usageError("help takes one command (see tongwell help help)");
  const std::string& topic = arguments.front();
  if (topic == "--man") return shown(manualPage());
  if (topic == "help" || topic == "--help" || topic == "-h") return shown(kHelpOfHelp);
  const Command* command = findCommand(topic);
  if (command == nullptr) return usageError(unknownCommand(topic));
  return evaluateCommand(*command, {"--help"}, {});
}

}  // namespace

Evaluation evaluate(const std::vector<std::string>& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (!isValidUtf8(arguments[i]))
      return usageError("argument " + std::to_string(i + 1) + " is not valid UTF-8");
  }
  // The options before the command.
  OutputOptions output;
  bool help = false;
  bool version = false;
  size_t i = 0;
  for (; i < arguments.size() && arguments[i].starts_with("-"); ++i) {
    const std::string& argument = arguments[i];
    const auto flag = std::find_if(std::begin(kGlobalFlags), std::end(kGlobalFlags),
                                   [&](const GlobalFlag& f) { return argument == f.name; });
    if (flag != std::end(kGlobalFlags)) {
      output.*flag->field = true;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "-V" || argument == "--version") {
      version = true;
    } else {
      return usageError("unknown option '" + argument + "'" + didYouMean(argument, globalFlagNames()) +
                        " (see tongwell --help)");
    }
  }
  if (version) return shown(versionText(output.json));
  if (output.json) return usageError("--json goes with --version (see tongwell --help)");
  if (i == arguments.size()) {
    if (help) return shown(fullCommandLine()->help());
    return usageError("a command is required (see tongwell --help)");
  }

  const std::string& name = arguments[i];
  std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
  if (name == "help") return help ? shown(kHelpOfHelp) : evaluateHelp(rest);
  const Command* command = findCommand(name);
  if (command == nullptr) return usageError(unknownCommand(name));
  if (help) rest.insert(rest.begin(), "--help");
  return evaluateCommand(*command, rest, output);
}

Rendering render(const Evaluation& evaluation) {
  Rendering rendering;
  switch (evaluation.kind) {
    case Evaluation::Kind::UsageError:
      rendering.status = 2;
      rendering.err = "tongwell: " + escapedControlCharacters(evaluation.error) + "\n";
      break;
    case Evaluation::Kind::Shown:
      rendering.out = evaluation.shown;
      break;
    case Evaluation::Kind::Batch:
      break;
    case Evaluation::Kind::Answer: {
      std::ostringstream out;
      const Json& answer = evaluation.answer;
      if (evaluation.printing == Printing::Report && answer.is_string()) {
        out << answer.get<std::string>();
      } else if (evaluation.output.text) {
        printText(out, answer);
      } else {
        printJson(out, answer, evaluation.output.pretty);
      }
      rendering.out = out.str();
      rendering.status = evaluation.output.exitStatus && answer.is_null() ? 1 : 0;
      break;
    }
  }
  return rendering;
}

}  // namespace tongwell::tool
