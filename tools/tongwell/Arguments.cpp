// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Arguments.h"

#include <tongwell/Codes.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "Suggestions.h"

namespace tongwell::tool {

namespace {

// Turns the text of command-line arguments into checked values. The add functions register an
// option or operand with a CommandArguments and return a shared holder, which the command reads
// after parsing. Plain strings and lists are written straight into the holder, while integers and
// choices register a reader that stores the value and returns an empty string, or returns the
// error message and stores nothing. The small parsing and wording functions are shared, so help
// texts and errors name the same values.
bool isAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// from_chars stops quietly at the first character it cannot use, so "12x" would pass as 12 without
// the check that it reached the end. Leading spaces and a plus sign are refused, and so is a
// number too large for the type.
template <typename Number>
bool readWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && ptr == end;
}

// "a, b or c".
std::string inWords(const std::vector<std::string>& words) {
  std::string text;
  // The first word is tested before the last, so a single word gets no "or" in front. Three words
  // are joined by ", " and then " or ", as in "a, b or c".
  for (size_t i = 0; i < words.size(); ++i)
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return text;
}

// "all (0), minimum (1) or an integer (default: all)".
std::string describeValues(NamedValues names, int64_t defaultValue) {
  std::vector<std::string> words;
  // The digits stand in unless a name carries the same number: a default of 0 reads "all" when all
  // is 0, and "0" when nothing is named so.
  std::string defaultName = std::to_string(defaultValue);
  for (const auto& [word, number] : names) {
    words.push_back(std::string(word) + " (" + std::to_string(number) + ")");
    if (number == defaultValue) defaultName = word;
  }
  words.emplace_back(names.empty() ? "an integer" : "another integer");
  return inWords(words) + " (default: " + defaultName + ")";
}

// "--threshold" as THRESHOLD, the name its value is shown by.
std::string valueNameOf(const std::string& name) {
  // With nothing but dashes the search gives npos; taking the smaller of it and the size yields an
  // empty name, where substr would otherwise throw.
  return upperCased(name.substr(std::min(name.find_first_not_of('-'), name.size())));
}

// "invalid value 'x' for --threshold: all, minimum or popular, or an integer; did you mean 'all'?"
std::string invalidValue(const std::string& text, const std::string& name, const std::string& takes,
                         const std::vector<std::string>& names) {
  return "invalid value '" + text + "' for " + name + ": " + takes + didYouMean(text, names);
}

}  // namespace

// The count tells an omitted option from one given as an empty string: the first is nullopt, the
// second an empty value.
std::optional<std::string> OptionalOption::get() const {
  if (option.count() == 0) return std::nullopt;
  return value;
}

// The parser is handed the holder's value itself and not the shared pointer, so the caller has to
// keep the returned holder until parsing is done.
std::shared_ptr<OptionalOption> addOptionalString(CommandArguments& command, const std::string& name,
                                                  const std::string& description) {
  auto holder = std::make_shared<OptionalOption>();
  holder->option = command.add(name, holder->value, description);
  return holder;
}

// The code is put into upper case when the option is read, so "us" and "US" reach the command
// alike.
std::shared_ptr<OptionalOption> addRegionOption(CommandArguments& command, const std::string& name,
                                                const std::string& description) {
  auto holder = addOptionalString(command, name, description + " (any letter case)");
  holder->option.upperCased().valueName("REGION");
  return holder;
}

// An omitted option gives nullopt and a blank one an empty list. A list with an empty item would
// give nullopt as well, but the check set in addListOption reports it during parsing.
std::optional<std::vector<std::string>> ListOption::get() const {
  if (option.count() == 0) return std::nullopt;
  return splitTrimmedList(value);
}

std::shared_ptr<ListOption> addListOption(CommandArguments& command, const std::string& name,
                                          const std::string& description) {
  auto holder = std::make_shared<ListOption>();
  // "Languages, comma-separated (default: ...)".
  std::string described = description;
  // The note goes in front of a " (default" part if there is one. Otherwise find gives npos and
  // the size takes its place, which puts the note at the end.
  described.insert(std::min(described.find(" (default"), described.size()), ", comma-separated");
  holder->option = command.add(name, holder->value, described);
  holder->option.valueName("LIST").checked(listError);
  return holder;
}

// The result points into the caller's text and must not outlive it. Text that is all white space
// comes back empty.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The strict reading of a list: "a, b" gives a and b, blank text gives an empty list, and "a,,b"
// or "a," gives nullopt because an item is empty.
std::optional<std::vector<std::string>> splitTrimmedList(std::string_view text) {
  std::vector<std::string> items;
  // Without this, blank text would count as one empty item and be refused.
  if (trimmed(text).empty()) return items;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view item =
        trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (item.empty()) return std::nullopt;
    items.emplace_back(item);
    // Leaving only here makes a trailing comma count: after "a," one more pass finds an empty rest
    // and refuses the list.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

// An empty result means the list is fine, as with the readers below.
std::string listError(const std::string& text) {
  return splitTrimmedList(text) ? std::string() : "an empty item in the list '" + text + "'";
}

// The lenient counterpart of splitTrimmedList: empty items are skipped, so "a,, b," gives a and b,
// and it cannot fail.
std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> items;
  // The start may equal the size, after a trailing comma or for empty text; substr then gives an
  // empty item. Without a further comma the size stands in for npos, so the next start lies past
  // the end and the loop stops.
  for (size_t start = 0; start <= text.size();) {
    const size_t comma = std::min(text.find(',', start), text.size());
    if (const std::string_view item = trimmed(text.substr(start, comma - start)); !item.empty())
      items.emplace_back(item);
    start = comma + 1;
  }
  return items;
}

// Changes ASCII letters only and ignores the locale, so the bytes of other UTF-8 letters stay
// intact.
std::string upperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// As with the string options, the parser fills the vector itself, so the caller must hold on to
// the returned pointer.
std::shared_ptr<std::vector<std::string>> addIdentifierList(CommandArguments& command,
                                                            const std::string& name,
                                                            const std::string& description) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  command.add(name, *arguments, description).trimmedItems();
  return arguments;
}

// The signed range is tried first, then the unsigned one, whose upper half keeps its bits and
// turns negative: 18446744073709551615 is read as -1. Anything beyond 64 bits gives nullopt.
std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t number = 0;
  if (readWhole(text, number)) return number;
  uint64_t large = 0;
  if (readWhole(text, large)) return static_cast<int64_t>(large);
  return std::nullopt;
}

std::shared_ptr<NamedIntegerOption> addNamedInteger(CommandArguments& command, const std::string& name,
                                                    const std::string& description, NamedValues names,
                                                    int64_t defaultValue) {
  auto holder = std::make_shared<NamedIntegerOption>();
  // Set before parsing, so a holder whose option is never given already answers with the default.
  holder->value = defaultValue;
  std::vector<std::string> words;
  for (const auto& [word, number] : names) words.emplace_back(word);
  // The reader runs later, during parsing, so it captures by value; its copy of the shared pointer
  // keeps the holder alive.
  auto read = [holder, names, words, name](const std::string& text) {
    for (const auto& [word, number] : names) {
      if (text == word) {
        holder->value = number;
        return std::string();
      }
    }
    // Names are compared first and exactly, in the letter case listed. Only text that matches none
    // of them is tried as a number.
    const std::optional<int64_t> number = parseInteger(text);
    if (!number)
      return invalidValue(text, name, words.empty() ? "an integer" : inWords(words) + ", or an integer",
                          words);
    holder->value = *number;
    return std::string();
  };
  holder->option = command.add(name, read, description + ": " + describeValues(names, defaultValue));
  holder->option.valueName(valueNameOf(name));
  // An option that takes plain integers has no words to offer, so none are registered.
  if (!words.empty()) holder->option.namedValues(words);
  return holder;
}

NamedValues displayNameContexts() {
  // Static storage keeps the table for the whole run, so a reader may go through it long after
  // this function has returned.
  static constexpr NamedValue kContexts[] = {{"list-or-menu", DisplayNameContextListOrMenu},
                                             {"beginning-of-sentence", DisplayNameContextBeginningOfSentence},
                                             {"middle-of-sentence", DisplayNameContextMiddleOfSentence}};
  return kContexts;
}

std::shared_ptr<NamedIntegerOption> addNamesContext(CommandArguments& command) {
  return addNamedInteger(command, "--context", "Where the names of --names stand", displayNameContexts(),
                         DisplayNameContextListOrMenu);
}

// Accepts 0 up to and including most. Unlike addNamedInteger it stores no default; one can only be
// mentioned in the description.
std::shared_ptr<NamedIntegerOption> addCount(CommandArguments& command, const std::string& name,
                                             const std::string& description, int64_t most) {
  auto holder = std::make_shared<NamedIntegerOption>();
  const std::string takes = "an integer from 0 to " + std::to_string(most);
  auto read = [holder, name, takes, most](const std::string& text) {
    const std::optional<int64_t> number = parseInteger(text);
    // The lower bound also catches numbers past the signed range, which parseInteger returns as
    // negative: 18446744073709551615 arrives as -1 and is refused.
    if (!number || *number < 0 || *number > most) return invalidValue(text, name, takes, {});
    holder->value = *number;
    return std::string();
  };
  std::string described = description;
  // "Rows (default: 5)" with a most of 9 becomes "Rows, an integer from 0 to 9 (default: 5)".
  described.insert(std::min(described.find(" (default"), described.size()), ", " + takes);
  holder->option = command.add(name, read, described);
  holder->option.valueName("N");
  return holder;
}

std::shared_ptr<std::string> addChoice(CommandArguments& command, const std::string& name,
                                       const std::string& description, std::vector<std::string> choices,
                                       std::string initial, const std::string& valueName) {
  // The initial text stands until a listed word replaces it and is not itself checked against the
  // choices. When it is empty, the description mentions no default, and an empty result tells the
  // command that nothing was chosen.
  auto value = std::make_shared<std::string>(initial);
  const std::string takes = inWords(choices);
  auto read = [value, choices, name, takes](const std::string& text) {
    // The match is exact, letter case included, and a refused word leaves the earlier value in
    // place.
    if (std::find(choices.begin(), choices.end(), text) == choices.end())
      return invalidValue(text, name, takes, choices);
    *value = text;
    return std::string();
  };
  command
      .add(name, read,
           description + ": " + takes + (initial.empty() ? std::string() : " (default: " + initial + ")"))
      .valueName(valueName.empty() ? valueNameOf(name) : valueName)
      .namedValues(choices);
  return value;
}

bool isValidUtf8(std::string_view text) {
  // ICU's macro works on unsigned bytes, while char may be signed.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t length = text.size();
  // The loop has no step of its own because U8_NEXT moves i past each sequence it reads. Empty
  // text never enters it and counts as valid.
  for (size_t i = 0; i < length;) {
    UChar32 c = 0;
    // A negative code point marks an ill-formed sequence: a stray or missing
    // trail byte, an overlong form, a surrogate or a value past U+10FFFF.
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

}  // namespace tongwell::tool
