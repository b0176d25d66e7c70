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
#include "CommandLine.h"
#include "ManPage.h"
#include "Output.h"
#include "Suggestions.h"

namespace tongwell::tool {
namespace {

// Turns the arguments after the program's name into an Evaluation, and that into output text and
// an exit status. evaluate() checks the encoding, reads the options before the command and passes
// the rest to evaluateHelp() or evaluateCommand(); the latter also picks up output flags written
// after the command name, then parses and runs the action. Errors of use travel as values built by
// usageError(), not as exceptions, and help and version text by shown(). render() then only
// formats, and for batch it leaves the Rendering at its defaults.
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

std::string versionString(const UVersionInfo version) {
  char text[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(version, text);
  return text;
}

// The CLDR version of ICU's data, as ulocdata_getCLDRVersion() reads it but
// with ICU's common library only (the tool links no other).
void cldrVersion(UVersionInfo version, UErrorCode& status) {
  // A null package name means ICU's own data, and opening directly skips the fallback between
  // locales.
  UResourceBundle* supplemental = ures_openDirect(nullptr, "supplementalData", &status);
  int32_t length = 0;
  const UChar* text = ures_getStringByKey(supplemental, "cldrVersion", &length, &status);
  ures_close(supplemental);
  // ICU calls do nothing once `status` holds a failure, so this one check covers both calls above.
  // The length has to stay below the buffer size because u_UCharsToChars() copies just `length`
  // characters and the zeroed array supplies the terminator.
  if (U_FAILURE(status) || length >= U_MAX_VERSION_STRING_LENGTH) return;
  char invariant[U_MAX_VERSION_STRING_LENGTH] = {};
  u_UCharsToChars(text, invariant, length);
  u_versionFromString(version, invariant);
}

std::string versionText(bool json) {
  UVersionInfo icu;
  u_getVersion(icu);
  // Zeroed because cldrVersion() can return without writing to it.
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

// Names offered as suggestions for a mistyped option; the short forms -h and -V are accepted by
// evaluate() but not offered.
std::vector<std::string> globalFlagNames() {
  std::vector<std::string> names = {"--help", "--version"};
  for (const GlobalFlag& flag : kGlobalFlags) names.emplace_back(flag.name);
  return names;
}

// "help" is added by hand because evaluate() handles it before it looks for a command with
// findCommand().
std::vector<std::string> commandNames() {
  std::vector<std::string> names = {"help"};
  for (const Command* command : sortedCommands()) names.emplace_back(command->name);
  return names;
}

std::string unknownCommand(const std::string& name) {
  return "unknown command '" + name + "'" + didYouMean(name, commandNames()) + " (see tongwell --help)";
}

constexpr const char* kHelpOfHelp =
    "Show the commands, or how to use one\n"
    "Usage: tongwell help [COMMAND]\n"
    "       tongwell help --man\n\n"
    "Without a command, the list of commands (the same as tongwell --help); with one, its options\n"
    "and an example (the same as tongwell COMMAND --help); with --man, the manual page in roff.\n";

}  // namespace

// With several flags set, the first in the order of kGlobalFlags is named, not the first one
// typed.
const char* flagBatchRefuses(const OutputOptions& output) {
  for (const GlobalFlag& flag : kGlobalFlags) {
    if (isOutputFlag(flag) && output.*flag.field) return flag.name;
  }
  return nullptr;
}

// Fixed notation with one decimal keeps the ".0" that a stream would otherwise drop, so 74 prints
// as "74.0".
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
    // Once "--" is seen this stays true, so the "--" itself and all that follows are kept: in "--
    // --text", "--text" is an operand.
    operands = operands || argument == "--";
    const auto flag =
        std::find_if(std::begin(kGlobalFlags), std::end(kGlobalFlags),
                     [&](const GlobalFlag& f) { return isOutputFlag(f) && argument == f.name; });
    // --json is no output flag, so after a command name it stays in `rest` and goes to the
    // command's own parser.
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
  // Flags given before the command name are the starting point, and those found after it can only
  // switch more on.
  OutputOptions output = given;
  const ParsedCommand parsed = parseCommand(command, takeOutputFlags(arguments, output));
  if (parsed.kind == ParsedCommand::Kind::Help) return shown(parsed.text);
  if (parsed.kind == ParsedCommand::Kind::UsageError) return usageError(parsed.text);

  Evaluation evaluation;
  evaluation.output = output;
  // The action is not run for batch; the caller learns the kind and the output options. Flags from
  // either side of the command name have been merged by now, so both are checked.
  if (command.name == "batch") {
    if (const char* flag = flagBatchRefuses(output)) {
      return usageError(std::string(flag) +
                        " does not apply to batch, whose answers are one JSON value a line "
                        "(see tongwell help batch)");
    }
    evaluation.kind = Evaluation::Kind::Batch;
    return evaluation;
  }
  // Only UsageError becomes an evaluation; any other exception from the action passes on to the
  // caller.
  try {
    evaluation.answer = parsed.action();
  } catch (const UsageError& error) {
    return usageError(error.what() + std::string(" (see tongwell help ") + std::string(command.name) + ")");
  }
  evaluation.kind = Evaluation::Kind::Answer;
  evaluation.printing = command.printing;
  return evaluation;
}

// tongwell help [COMMAND | --man].
Evaluation evaluateHelp(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return shown(toolHelp());
  if (arguments.size() > 1) return usageError("help takes one command (see tongwell help help)");
  const std::string& topic = arguments.front();
  if (topic == "--man") return shown(manualPage());
  if (topic == "help" || topic == "--help" || topic == "-h") return shown(kHelpOfHelp);
  const Command* command = findCommand(topic);
  if (command == nullptr) return usageError(unknownCommand(topic));
  // Going through the command's own parser with --help gives the same text as "COMMAND --help".
  return evaluateCommand(*command, {"--help"}, {});
}

}  // namespace

Evaluation evaluate(const std::vector<std::string>& arguments) {
  // Checked before anything else, so that later messages can quote arguments as text. This message
  // gives the position, counted from 1, in place of the invalid bytes.
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (!isValidUtf8(arguments[i]))
      return usageError("argument " + std::to_string(i + 1) + " is not valid UTF-8");
  }
  // The options before the command.
  OutputOptions output;
  bool help = false;
  bool version = false;
  size_t i = 0;
  // The first argument without a leading dash is the command. A bare "-" or "--" in this place is
  // reported as an unknown option.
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
  // Decided after the loop, so --json may stand before or after --version. --version wins over
  // --help and over any command that follows, but an unknown option among the leading ones is
  // still an error.
  if (version) return shown(versionText(output.json));
  if (output.json) return usageError("--json goes with --version (see tongwell --help)");
  if (i == arguments.size()) {
    if (help) return shown(toolHelp());
    return usageError("a command is required (see tongwell --help)");
  }

  const std::string& name = arguments[i];
  std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
  if (name == "help") return help ? shown(kHelpOfHelp) : evaluateHelp(rest);
  const Command* command = findCommand(name);
  if (command == nullptr) return usageError(unknownCommand(name));
  // Put in front so that it comes before any "--" in `rest`, after which it would be an operand.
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
      const Json& answer = evaluation.answer;
      // A report that is a string is printed as it is, without escaping or an added newline, and
      // --text and --pretty have no effect on it. A report of another type, such as null, takes
      // the usual forms below.
      if (evaluation.printing == Printing::Report && answer.is_string()) {
        rendering.out = answer.get<std::string>();
      } else if (evaluation.output.text) {
        rendering.out = textLines(answer);
      } else {
        rendering.out = jsonLine(answer, evaluation.output.pretty);
      }
      // Status 1 needs both --exit-status and a null answer, and the answer is printed all the
      // same; 2 is kept for errors of use.
      rendering.status = evaluation.output.exitStatus && answer.is_null() ? 1 : 0;
      break;
    }
  }
  return rendering;
}

}  // namespace tongwell::tool
