// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "Arguments.h"
#include "CommandTable.h"
#include "Examples.h"
#include "Suggestions.h"
#include "Tool.h"

namespace tongwell::tool {
namespace {

// A value that its option does not take, found while the command line is
// read; the message names the option, the values it takes and the nearest.
struct InvalidValue : CLI::ParseError {
  explicit InvalidValue(std::string message)
      : CLI::ParseError(std::move(message), CLI::ExitCodes::ValidationError) {}
};

// The validator that keeps an option's named values: it checks nothing and
// shows nothing, and its name holds the values.
constexpr std::string_view kNamedValuesPrefix = "named values:";

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = 0; start < text.size();) {
    const size_t space = std::min(text.find(' ', start), text.size());
    if (space > start) words.emplace_back(text.substr(start, space - start));
    start = space + 1;
  }
  return words;
}

}  // namespace

Argument Argument::required() const {
  option_->required();
  return *this;
}

Argument Argument::valueName(const std::string& name) const {
  option_->type_name(name);
  return *this;
}

Argument Argument::excludes(Argument other) const {
  option_->excludes(other.option_);
  return *this;
}

Argument Argument::upperCased() const {
  option_->transform(CLI::Validator(
      [](std::string& region) {
        region = tongwell::tool::upperCased(std::move(region));
        return std::string();
      },
      "", "region"));
  return *this;
}

Argument Argument::trimmedItems() const {
  option_->transform(CLI::Validator(
      [](std::string& item) {
        item = std::string(trimmed(item));
        return item.empty() ? std::string("an empty item") : std::string();
      },
      "", "item"));
  return *this;
}

Argument Argument::checked(std::string (*check)(const std::string& value)) const {
  option_->check(CLI::Validator([check](std::string& value) { return check(value); }, "", "check"));
  return *this;
}

Argument Argument::namedValues(const std::vector<std::string>& names) const {
  std::string record(kNamedValuesPrefix);
  for (const std::string& name : names) record += " " + name;
  option_->check(CLI::Validator([](std::string&) { return std::string(); }, "", record));
  return *this;
}

size_t Argument::count() const { return option_ == nullptr ? 0 : option_->count(); }

Argument CommandArguments::add(const std::string& name, std::string& value, const std::string& description) {
  return Argument(app_->add_option(name, value, description));
}

Argument CommandArguments::add(const std::string& name, std::vector<std::string>& values,
                               const std::string& description) {
  return Argument(app_->add_option(name, values, description));
}

Argument CommandArguments::add(const std::string& name,
                               std::function<std::string(const std::string& text)> read,
                               const std::string& description) {
  auto callback = [read = std::move(read)](const CLI::results_t& results) {
    if (std::string error = read(results.front()); !error.empty()) throw InvalidValue(std::move(error));
    return true;
  };
  return Argument(app_->add_option(name, CLI::callback_t(callback), description)->expected(1));
}

Argument CommandArguments::addFlag(const std::string& name, bool& value, const std::string& description) {
  return Argument(app_->add_flag(name, value, description));
}

Argument CommandArguments::addFlag(const std::string& name, const std::string& description) {
  return Argument(app_->add_flag(name, description)->disable_flag_override());
}

Argument CommandArguments::find(const std::string& name) const { return Argument(app_->get_option(name)); }

std::vector<Argument> CommandArguments::givenInOrder() const {
  std::vector<Argument> given;
  for (CLI::Option* option : app_->parse_order()) given.emplace_back(option);
  return given;
}

namespace {

constexpr const char* kDescription =
    "Language and region utilities: every library operation as a command, answering one JSON value.";

constexpr const char* kFooter =
    "Run 'tongwell help COMMAND' for a command's options and an example.\n"
    "'tongwell batch' answers one request per line of standard input, one JSON value per line.\n"
    "Exit status: 0 answered, 1 absent answer with --exit-status or a failed write, 2 error of use.";

// The description of CLI11's own -h,--help in the tool's words (given to the
// flag CLI11 made, rather than a new one made by set_help_flag).
constexpr const char* kHelpFlagDescription = "Show this help; after a command, that command's help";

// A CLI11 message on one line.
std::string oneLine(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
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
  const std::string name(command.name);
  const std::string help = " (see tongwell help " + name + ")";
  if (const auto option = unknownOption(app, arguments)) {
    return "unknown option '" + *option + "' of " + name + didYouMean(*option, optionNames(app)) + help;
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    for (const std::string& extra : app.remaining()) {
      if (extra != "--") return "unexpected argument '" + extra + "' for " + name + help;
    }
  }
  if (dynamic_cast<const InvalidValue*>(&error) != nullptr) return error.what() + help;
  return inToolWords(error.what()) + help;
}

// Shows what an option's value is instead of CLI11's "TEXT": positionals
// are named already, and string options by what they hold.
void nameValues(CLI::App& command) {
  static constexpr std::pair<const char*, const char*> kValueNames[] = {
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

// The parser of every command, each a subcommand in name order, for the help
// that lists them, the manual page and completion.
struct FullCommandLine {
  CLI::App app{kDescription, "tongwell"};
  OutputOptions output;
  bool versionAsked = false;    // read before the parser is built; here for help
  std::vector<Action> actions;  // one a command, held for the options that write into them

  FullCommandLine() {
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.get_help_ptr()->description(kHelpFlagDescription);
    for (const GlobalFlag& flag : kGlobalFlags) app.add_flag(flag.name, output.*flag.field, flag.description);
    app.add_flag("-V,--version", versionAsked,
                 "Print the library's version and the ICU and CLDR versions it answers from");
    app.require_subcommand(1);
    app.footer(kFooter);
    for (const Command* command : sortedCommands()) {
      CLI::App* sub = app.add_subcommand(std::string(command->name), std::string(command->summary));
      sub->group("Commands");
      sub->footer(exampleFooter(*command));
      CommandArguments arguments(*sub);
      actions.push_back(command->setup(arguments));
      nameValues(*sub);
    }
  }
};

// The parser of one command on its own, so that everything after "--" is an
// operand: the command's options and its action. Its footer, the example,
// is only written for its help.
struct SingleCommandLine {
  CLI::App app;
  Action action;

  explicit SingleCommandLine(const Command& command)
      : app(std::string(command.summary), "tongwell " + std::string(command.name)) {
    app.get_help_ptr()->description(kHelpFlagDescription);
    CommandArguments arguments(app);
    action = command.setup(arguments);
    nameValues(app);
  }
};

std::vector<std::string> namedValuesOf(CLI::Option& option) {
  for (int index = 0;; ++index) {
    const CLI::Validator* validator = nullptr;
    try {
      validator = option.get_validator(index);
    } catch (const CLI::OptionNotFound&) {
      return {};
    }
    const std::string& name = validator->get_name();
    if (name.starts_with(kNamedValuesPrefix))
      return wordsOf(std::string_view(name).substr(kNamedValuesPrefix.size()));
  }
}

OptionEntry entryOf(CLI::Option& option) {
  OptionEntry entry;
  entry.positional = option.get_positional();
  entry.name = entry.positional ? option.get_name(true) : "--" + option.get_lnames().front();
  if (!option.get_snames().empty()) entry.shortName = "-" + option.get_snames().front();
  entry.description = option.get_description();
  entry.required = option.get_required();
  entry.repeated = entry.positional && option.get_expected_max() > 1;
  if (option.get_items_expected_max() > 0) {
    entry.valueName = option.get_type_name();
    entry.named = namedValuesOf(option);
    entry.directory = entry.valueName == "DIR";
  }
  return entry;
}

std::vector<OptionEntry> entriesOf(CLI::App& app) {
  std::vector<OptionEntry> entries;
  for (CLI::Option* option : app.get_options({})) {
    if (option == app.get_help_ptr()) continue;
    entries.push_back(entryOf(*option));
  }
  std::stable_partition(entries.begin(), entries.end(), [](const OptionEntry& e) { return e.positional; });
  return entries;
}

}  // namespace

ParsedCommand parseCommand(const Command& command, const std::vector<std::string>& arguments) {
  auto line = std::make_shared<SingleCommandLine>(command);
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  ParsedCommand parsed;
  try {
    line->app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    line->app.footer(exampleFooter(command));
    parsed.kind = ParsedCommand::Kind::Help;
    parsed.text = line->app.help();
    return parsed;
  } catch (const CLI::ParseError& error) {
    parsed.text = parseErrorMessage(error, line->app, command, arguments);
    return parsed;
  }
  parsed.kind = ParsedCommand::Kind::Run;
  parsed.action = [line] { return line->action(); };
  return parsed;
}

std::string toolHelp() { return FullCommandLine().app.help(); }

std::vector<CommandEntry> commandTable() {
  FullCommandLine line;
  std::vector<CommandEntry> table;
  for (CLI::App* sub : line.app.get_subcommands({})) {
    table.push_back(CommandEntry{sub->get_name(), sub->get_description(), entriesOf(*sub)});
  }
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return table;
}

std::vector<OptionEntry> globalOptions() {
  FullCommandLine line;
  return entriesOf(line.app);
}

}  // namespace tongwell::tool
