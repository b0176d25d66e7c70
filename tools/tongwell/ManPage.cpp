#include "ManPage.h"

#include <sstream>
#include <string_view>
#include <utility>

#include "CommandTable.h"
#include "Examples.h"
#include "Tool.h"

namespace tongwell::tool {
namespace {

// `text` as man(7) text: hyphens and backslashes escaped, no line starting
// with a control character.
std::string escaped(std::string_view text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
    lineStart = c == '\n';
  }
  return out;
}

constexpr const char* kConventions = R"(.SH DESCRIPTION
.B tongwell
runs one operation of the tongwell library per command and prints its answer
as exactly one JSON value and a newline: a string, \fBnull\fR for an absent
answer, an array for a list (in the library's order) or a set (sorted by code
point), \fBtrue\fR or \fBfalse\fR, or a number.
.PP
Lists given as positionals are the remaining positionals; lists given as
options are comma\-separated (\fB\-\-available "en, fr"\fR); each item is
trimmed of surrounding spaces and an empty item is an error of use; an empty
argument is the empty list and an omitted option is absent. Where a command
takes the user's preferences, \fB\-\-preferred\fR also accepts an HTTP
Accept\-Language value (\fB"fr\-CH, fr;q=0.9, *;q=0.5"\fR, highest weight first,
the wildcard left out) and \fB\-\-accept\-language\fR \fIHEADER\fR names one
explicitly; leaving both out means the user's own languages. Region codes are read in any letter case. Options with a
small set of codes take names beside the numbers; integers run from
\-9223372036854775808 to 18446744073709551615 (those above
9223372036854775807 wrap as 64\-bit two's complement). The receiver of a
locale\-level operation is \fB\-\-locale\fR \fIID\fR.
.PP
\fB\-\-names\fR turns a list of codes into a list of
\fB{"code": \fR...\fB, "name": \fR...\fB}\fR objects, named in
\fB\-\-display\-language\fR (default: the user's first language).
.SH BATCH MODE
.B tongwell batch
reads one request per line of standard input, written as a command line
(\fBnormalize zh\-TW\fR, with shell quoting) or as a JSON array of arguments
(\fB["language\-name","fr","\-\-display\-language","de"]\fR), and writes each
answer as one JSON value on one line, in order, flushed per line. A line that
is not a valid request gets \fB{"error": \fR...\fB, "line": \fR\fIN\fR\fB}\fR on
its line and the batch goes on. The exit status is 0 unless standard input or
output failed.
.PP
.EX
$ printf 'normalize zh\-TW\enexemplar ja\en' | tongwell batch
"zh\-Hant\-TW"
"あア児竃"
.EE
)";

constexpr const char* kEnd = R"(.SH EXIT STATUS
0 when the command answered; 1 for an absent answer with \fB\-\-exit\-status\fR,
and when writing the answer failed (the error is on standard error); 2 for an
error of use (one line on standard error).
.SH ENVIRONMENT
The user's languages are read as gettext reads them: \fBLANGUAGE\fR (unless the
messages locale is exactly C or POSIX), then \fBLC_ALL\fR, \fBLC_MESSAGES\fR,
\fBLANG\fR; then the preference files
\fB$XDG_CONFIG_HOME/tongwell/preferences.json\fR and
\fBtongwell/preferences.json\fR in \fB$XDG_CONFIG_DIRS\fR.
\fBTONGWELL_PLATFORM_BUNDLE\fR names the platform's resource bundle.
)";

// What the manual says of a command beyond its one-line summary.
constexpr std::pair<std::string_view, std::string_view> kDetails[] = {
    {"batch", "See BATCH MODE above."},
    {"fallback-chain", "The chain ends before root and never changes script."},
    {"find-language",
     "The query is matched against ISO 639 codes and the names in the display language, in English and in "
     "the language itself, ignoring case and accents."},
    {"language-choices",
     "Each entry is {\"code\", \"name\", \"endonym\", \"codeOnly\"}, in the display language's collation "
     "order, names unique; the supported languages by default."},
    {"negotiate",
     "The answer is {\"language\", \"preference\", \"preferenceIndex\", \"kind\"}, where kind is exact, "
     "region, script, related or default. Without preferences, the user's."},
    {"parse-accept-language",
     "Weight 0 and malformed items are left out; only the first 8 KiB and 64 ranges are read."},
    {"subdivisions", "ICU 72 carries no subdivision names, so --names gives null names there."},
    {"user-languages", "The same languages every command that takes preferences defaults to."},
};

std::string_view detailsOf(std::string_view command) {
  for (const auto& [name, details] : kDetails) {
    if (name == command) return details;
  }
  return {};
}

void writeOption(std::ostream& page, const OptionEntry& option) {
  page << ".TP\n" << (option.positional ? "\\fI" : "\\fB") << escaped(option.name) << "\\fR";
  if (!option.valueName.empty() && !option.positional) page << " \\fI" << escaped(option.valueName) << "\\fR";
  page << "\n"
       << escaped(option.description) << (option.required && !option.positional ? " (required)" : "") << "\n";
}

void writeCommand(std::ostream& page, const CommandEntry& command) {
  page << ".SS " << escaped(command.name) << "\n" << escaped(command.summary) << ".\n";
  if (const std::string_view details = detailsOf(command.name); !details.empty())
    page << escaped(details) << "\n";
  if (!command.options.empty()) {
    page << ".RS\n";
    for (const OptionEntry& option : command.options) writeOption(page, option);
    page << ".RE\n";
  }
  if (const CommandExample* example = exampleFor(command.name)) {
    page << ".PP\n.EX\n$ " << escaped(exampleCommandLine(*example)) << "\n"
         << escaped(example->output) << "\n.EE\n";
  }
}

}  // namespace

std::string manualPage() {
  std::ostringstream page;
  page << ".TH TONGWELL 1 \"\" \"tongwell " << versionNumber() << "\" \"User Commands\"\n"
       << ".SH NAME\ntongwell \\- language and region utilities from the command line\n"
       << ".SH SYNOPSIS\n.B tongwell\n[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR] "
          "[\\fIOPTIONS\\fR]\n.br\n"
       << ".B tongwell help\n[\\fICOMMAND\\fR]\n.br\n.B tongwell batch\n< \\fIREQUESTS\\fR\n.br\n"
       << ".B tongwell \\-\\-version\n[\\fB\\-\\-json\\fR]\n"
       << kConventions << ".SH OPTIONS\n.TP\n\\fB\\-\\-help\\fR, \\fB\\-h\\fR\n"
       << "List the commands; after a command, or as \\fBtongwell help\\fR \\fICOMMAND\\fR, explain that "
          "command. "
       << "\\fBtongwell help \\-\\-man\\fR prints this page.\n";
  for (const OptionEntry& option : globalOptions()) writeOption(page, option);
  page << ".SH COMMANDS\n";
  for (const CommandEntry& command : commandTable()) writeCommand(page, command);
  page << kEnd;
  return page.str();
}

}  // namespace tongwell::tool
