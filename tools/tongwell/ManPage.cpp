// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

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
  // The start of the text counts as the start of a line, even where the caller has already written
  // something before it; the guard added then prints nothing, so it does no harm.
  bool lineStart = true;
  for (char c : text) {
    // roff takes a line that begins with a dot or an apostrophe as a request and would swallow it.
    // The zero-width \& in front makes it plain text: ".x" becomes "\&.x", while "a.x" stays as it
    // is.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '-') {
      // A bare hyphen may be typeset as a typographic hyphen, which breaks an option copied from
      // the page; "--text" is therefore written "\-\-text".
      out += "\\-";
    } else if (c == '\\') {
      // \e prints a backslash. Left alone, a backslash would start a roff escape and the
      // characters after it would vanish or change the font.
      out += "\\e";
    } else {
      out += c;
    }
    // Tested on the input character, not on what was appended, so each line of a text with several
    // lines gets its own guard.
    lineStart = c == '\n';
  }
  return out;
}

// Finished roff markup, with its hyphens and backslashes escaped by hand. It goes to the page
// directly: passed through escaped(), its font changes would be printed as text. It must end with
// a newline, because manualPage() writes the next .SH request right after it.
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
explicitly; leaving both out means the user's own languages. Region codes are
read in any letter case. Options with a small set of codes take names beside
the numbers; integers run from \-9223372036854775808 to 18446744073709551615
(those above 9223372036854775807 wrap as 64\-bit two's complement). The
receiver of a locale\-level operation is \fB\-\-locale\fR \fIID\fR.
Options may stand before or after the positionals; everything after \fB\-\-\fR
is a positional, even when it starts with a dash.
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
its line and the batch goes on; so does a line with \fB\-\-text\fR,
\fB\-\-pretty\fR or \fB\-\-exit\-status\fR, which cannot apply there. The exit
status is 0 unless standard input or output failed.
.PP
.EX
$ printf 'normalize zh\-TW\enexemplar ja\en' | tongwell batch
"zh\-Hant\-TW"
"あア児竃"
.EE
)";

// Finished markup too, written unescaped as the last part of the page. It opens with a request, so
// whatever is written before it has to end its line.
constexpr const char* kEnd = R"(.SH EXIT STATUS
0 when the command answered; 1 for an absent answer with \fB\-\-exit\-status\fR,
and when writing the answer failed (the error is on standard error); 2 for an
error of use (one line on standard error, control characters escaped).
.SH ENVIRONMENT
The user's languages are read from the environment as gettext reads it, and
when it names none, from the preference files (see FILES).
.TP
\fBLANGUAGE\fR
A colon\-separated list of languages, most preferred first (\fBfr_CH:de\fR),
read when a locale of messages other than C or POSIX is set.
.TP
\fBLC_ALL\fR, \fBLC_MESSAGES\fR, \fBLANG\fR
The locale of messages (\fBfr_CH.UTF\-8\fR), whose language is the user's when
\fBLANGUAGE\fR is unset or empty; C, POSIX or none leaves the languages to the
preference files.
.TP
\fBXDG_CONFIG_HOME\fR, \fBHOME\fR
Where the user's preference file is; an unset or relative \fBXDG_CONFIG_HOME\fR
means \fB$HOME/.config\fR.
.TP
\fBXDG_CONFIG_DIRS\fR
The colon\-separated directories searched for the host's preference file
(default: \fB/etc/xdg\fR); relative entries are ignored.
.TP
\fBTONGWELL_PLATFORM_BUNDLE\fR
The absolute path of the platform's resource bundle, a directory of compiled
ICU resource files whose localizations are the device's; unset means ICU's own
locales.
.TP
\fBTONGWELL_RESOURCE_DIR\fR
The absolute path of the library's own resource bundle, instead of the one
installed with it.
.PP
Relative values of the \fBTONGWELL_\fR variables, and every value in a
set\-user\-ID or set\-group\-ID process, are ignored.
.SH FILES
.TP
\fI$XDG_CONFIG_HOME/tongwell/preferences.json\fR
The user's stored preferences: a JSON object such as
\fB{"FerrowLanguages": ["fr\-CA", "en\-US"], "DeviceLanguage": "fr\-CA"}\fR.
A missing, unreadable, malformed or oversized (over 1 MiB) file counts as
absent.
.TP
\fItongwell/preferences.json\fR in \fB$XDG_CONFIG_DIRS\fR
The host's stored preferences, in the first directory that holds one; the
same form.
.TP
\fIshare/tongwell\fR under the installation prefix
The library's own resource bundle (\fI/usr/share/tongwell\fR for a package).
.SH SEE ALSO
\fBlocale\fR(1), \fBlocale\fR(7), \fBenviron\fR(7), \fBjq\fR(1)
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
    {"overview",
     "The report names each of the user's languages in the first one and shows, in brackets, a sample of "
     "its script (as exemplar gives it); control characters in what it shows are escaped."},
    {"negotiate",
     "The answer is {\"language\", \"preference\", \"preferenceIndex\", \"kind\"}, where kind is exact, "
     "region, script, related or default. Without preferences, the user's."},
    {"parse-accept-language",
     "Weight 0 and malformed items are left out; only the first 8 KiB and 64 ranges are read."},
    {"subdivisions", "ICU 72 carries no subdivision names, so --names gives null names there."},
    {"user-languages", "The same languages every command that takes preferences defaults to."},
};

// Looks for an exact match in kDetails and gives an empty view for a command without an entry. The
// view points into the constant table, not into the argument, so it may outlive the name it was
// looked up by.
std::string_view detailsOf(std::string_view command) {
  for (const auto& [name, details] : kDetails) {
    if (name == command) return details;
  }
  return {};
}

// `text` as a sentence: ending with a full stop.
std::string sentence(std::string text) {
  // At most one of the two tests adds a stop. "Print it" gets one from the first and then no
  // longer ends in a parenthesis; "Name (required)" passes the first and gets its stop from the
  // second. A text ending in a stop or a question mark, and an empty one, come back unchanged.
  if (!text.empty() && text.back() != '.' && text.back() != ')' && text.back() != '?') text += '.';
  if (!text.empty() && text.back() == ')') text += '.';
  return text;
}

// Writes one tagged paragraph: .TP takes the next line as the tag and what follows as the indented
// description. The whole tag must therefore stay on one line. An option "--threshold" with the
// value THRESHOLD gives the tag "\fB\-\-threshold\fR \fITHRESHOLD\fR".
void writeOption(std::ostream& page, const OptionEntry& option) {
  page << ".TP\n";
  if (!option.shortName.empty()) page << "\\fB" << escaped(option.shortName) << "\\fR, ";
  page << (option.positional ? "\\fI" : "\\fB") << escaped(option.name) << "\\fR";
  if (option.repeated) page << " ...";
  // The name of a positional is already its placeholder, so a value name beside it would only say
  // the same again.
  if (!option.valueName.empty() && !option.positional) page << " \\fI" << escaped(option.valueName) << "\\fR";
  // The note is joined to the description before sentence() runs, so the full stop lands after its
  // closing parenthesis. Positionals go without the note.
  page << "\n"
       << escaped(sentence(option.description + (option.required && !option.positional ? " (required)" : "")))
       << "\n";
}

// Writes the command's subsection: summary, details, options, then example. Each part ends its own
// line, since the next one may open with a request, which roff recognises only at the start of a
// line. The summary's full stop is added here without a test, so a summary that brought its own
// would show two.
void writeCommand(std::ostream& page, const CommandEntry& command) {
  page << ".SS " << escaped(command.name) << "\n" << escaped(command.summary) << ".\n";
  if (const std::string_view details = detailsOf(command.name); !details.empty())
    page << escaped(details) << "\n";
  // .RS and .RE indent the options under their command and must stay paired, or the indentation
  // would carry over into the commands after it.
  if (!command.options.empty()) {
    page << ".RS\n";
    for (const OptionEntry& option : command.options) writeOption(page, option);
    page << ".RE\n";
  }
  // A command without an example gets a null pointer and no example block. Between .EX and .EE
  // lines are not filled, so the output keeps its line breaks; escaped() still applies, because
  // requests and escapes are read there as well.
  if (const CommandExample* example = exampleFor(command.name)) {
    page << ".PP\n.EX\n$ " << escaped(exampleCommandLine(*example)) << "\n"
         << escaped(example->output) << "\n.EE\n";
  }
}

}  // namespace

// Builds the page from top to bottom: the heading and synopsis, the fixed conventions, the global
// options, the commands and the fixed end. Options and commands come from the parser through the
// command table, so a new one shows up without a change here. The order matters to the text: the
// details of batch refer to the section BATCH MODE "above".
std::string manualPage() {
  std::ostringstream page;
  // The empty third field is the date. String pieces written here are markup already, so their
  // hyphens are escaped by hand.
  page << ".TH TONGWELL 1 \"\" \"tongwell " << versionNumber() << "\" \"User Commands\"\n"
       << ".SH NAME\ntongwell \\- language and region utilities from the command line\n"
       << ".SH SYNOPSIS\n.B tongwell\n[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR] "
          "[\\fIOPTIONS\\fR]\n.br\n"
       << ".B tongwell help\n[\\fICOMMAND\\fR]\n.br\n.B tongwell batch\n< \\fIREQUESTS\\fR\n.br\n"
       << ".B tongwell \\-\\-version\n[\\fB\\-\\-json\\fR]\n"
       << kConventions << ".SH OPTIONS\n.TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n"
       << "List the commands; after a command, or as \\fBtongwell help\\fR \\fICOMMAND\\fR, explain that "
          "command. "
       << "\\fBtongwell help \\-\\-man\\fR prints this page.\n";
  // Continues the list that the text above opens with --help, which has to be written by hand
  // because globalOptions() leaves it out.
  for (const OptionEntry& option : globalOptions()) writeOption(page, option);
  page << ".SH COMMANDS\n";
  for (const CommandEntry& command : commandTable()) writeCommand(page, command);
  page << kEnd;
  return page.str();
}

}  // namespace tongwell::tool
