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

bool isAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

template <typename Number>
bool readWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && ptr == end;
}

// "a, b or c".
std::string inWords(const std::vector<std::string>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i)
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return text;
}

// "all (0), minimum (1) or an integer (default: all)".
std::string describeValues(const NamedValues& names, int64_t defaultValue) {
  std::vector<std::string> words;
  std::string defaultName = std::to_string(defaultValue);
  for (const auto& [word, number] : names) {
    words.push_back(word + " (" + std::to_string(number) + ")");
    if (number == defaultValue) defaultName = word;
  }
  words.emplace_back(names.empty() ? "an integer" : "another integer");
  return inWords(words) + " (default: " + defaultName + ")";
}

// "--threshold" as THRESHOLD, the name its value is shown by.
std::string valueNameOf(const std::string& name) {
  return upperCased(name.substr(std::min(name.find_first_not_of('-'), name.size())));
}

// The validator that keeps an option's named values: it checks nothing and
// shows nothing, and its name holds the values.
constexpr std::string_view kNamedValuesPrefix = "named values:";

void recordNamedValues(CLI::Option& option, const std::vector<std::string>& names) {
  std::string record(kNamedValuesPrefix);
  for (const std::string& name : names) record += " " + name;
  option.check(CLI::Validator([](std::string&) { return std::string(); }, "", record));
}

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = 0; start < text.size();) {
    const size_t space = std::min(text.find(' ', start), text.size());
    if (space > start) words.emplace_back(text.substr(start, space - start));
    start = space + 1;
  }
  return words;
}

// "invalid value 'x' for --threshold: all, minimum or popular, or an integer; did you mean 'all'?"
[[noreturn]] void throwInvalidValue(const std::string& text, const std::string& name,
                                    const std::string& takes, const std::vector<std::string>& names) {
  throw InvalidValue("invalid value '" + text + "' for " + name + ": " + takes + didYouMean(text, names));
}

}  // namespace

std::optional<std::string> OptionalOption::get() const {
  if (option == nullptr || option->count() == 0) return std::nullopt;
  return value;
}

std::shared_ptr<OptionalOption> addOptionalString(CLI::App& command, const std::string& name,
                                                  const std::string& description) {
  auto holder = std::make_shared<OptionalOption>();
  holder->option = command.add_option(name, holder->value, description);
  return holder;
}

std::shared_ptr<OptionalOption> addRegionOption(CLI::App& command, const std::string& name,
                                                const std::string& description) {
  auto holder = addOptionalString(command, name, description + " (any letter case)");
  holder->option->transform(kRegionCode)->type_name("REGION");
  return holder;
}

std::optional<std::vector<std::string>> ListOption::get() const {
  if (option == nullptr || option->count() == 0) return std::nullopt;
  return splitTrimmedList(value);
}

std::shared_ptr<ListOption> addListOption(CLI::App& command, const std::string& name,
                                          const std::string& description) {
  auto holder = std::make_shared<ListOption>();
  // "Languages, comma-separated (default: ...)".
  std::string described = description;
  described.insert(std::min(described.find(" (default"), described.size()), ", comma-separated");
  holder->option = command.add_option(name, holder->value, described);
  holder->option->type_name("LIST")->check(CLI::Validator(listError, "", "list"));
  return holder;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::vector<std::string>> splitTrimmedList(std::string_view text) {
  std::vector<std::string> items;
  if (trimmed(text).empty()) return items;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view item =
        trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (item.empty()) return std::nullopt;
    items.emplace_back(item);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

std::string listError(const std::string& text) {
  return splitTrimmedList(text) ? std::string() : "an empty item in the list '" + text + "'";
}

std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> items;
  for (size_t start = 0; start <= text.size();) {
    const size_t comma = std::min(text.find(',', start), text.size());
    if (const std::string_view item = trimmed(text.substr(start, comma - start)); !item.empty())
      items.emplace_back(item);
    start = comma + 1;
  }
  return items;
}

std::string upperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

const CLI::Validator kTrimmedItem(
    [](std::string& item) {
      item = std::string(trimmed(item));
      return item.empty() ? std::string("an empty item") : std::string();
    },
    "", "item");

const CLI::Validator kRegionCode(
    [](std::string& region) {
      region = upperCased(std::move(region));
      return std::string();
    },
    "", "region");

std::shared_ptr<std::vector<std::string>> addIdentifierList(CLI::App& command, const std::string& name,
                                                            const std::string& description) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  command.add_option(name, *arguments, description)->transform(kTrimmedItem);
  return arguments;
}

std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t number = 0;
  if (readWhole(text, number)) return number;
  uint64_t large = 0;
  if (readWhole(text, large)) return static_cast<int64_t>(large);
  return std::nullopt;
}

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

std::shared_ptr<NamedIntegerOption> addNamedInteger(CLI::App& command, const std::string& name,
                                                    const std::string& description, NamedValues names,
                                                    int64_t defaultValue) {
  auto holder = std::make_shared<NamedIntegerOption>();
  holder->value = defaultValue;
  std::vector<std::string> words;
  for (const auto& [word, number] : names) words.push_back(word);
  auto parse = [holder, names, words, name](const CLI::results_t& results) {
    const std::string& text = results.front();
    for (const auto& [word, number] : names) {
      if (text == word) {
        holder->value = number;
        return true;
      }
    }
    const std::optional<int64_t> number = parseInteger(text);
    if (!number)
      throwInvalidValue(text, name, words.empty() ? "an integer" : inWords(words) + ", or an integer", words);
    holder->value = *number;
    return true;
  };
  holder->option = command.add_option(name, CLI::callback_t(parse),
                                      description + ": " + describeValues(names, defaultValue));
  holder->option->type_name(valueNameOf(name))->expected(1);
  if (!words.empty()) recordNamedValues(*holder->option, words);
  return holder;
}

const NamedValues& displayNameContexts() {
  static const NamedValues contexts = {{"list-or-menu", DisplayNameContextListOrMenu},
                                       {"beginning-of-sentence", DisplayNameContextBeginningOfSentence},
                                       {"middle-of-sentence", DisplayNameContextMiddleOfSentence}};
  return contexts;
}

std::shared_ptr<NamedIntegerOption> addNamesContext(CLI::App& command) {
  return addNamedInteger(command, "--context", "Where the names of --names stand", displayNameContexts(),
                         DisplayNameContextListOrMenu);
}

std::shared_ptr<NamedIntegerOption> addCount(CLI::App& command, const std::string& name,
                                             const std::string& description, int64_t most) {
  auto holder = std::make_shared<NamedIntegerOption>();
  const std::string takes = "an integer from 0 to " + std::to_string(most);
  auto parse = [holder, name, takes, most](const CLI::results_t& results) {
    const std::string& text = results.front();
    const std::optional<int64_t> number = parseInteger(text);
    if (!number || *number < 0 || *number > most) throwInvalidValue(text, name, takes, {});
    holder->value = *number;
    return true;
  };
  std::string described = description;
  described.insert(std::min(described.find(" (default"), described.size()), ", " + takes);
  holder->option = command.add_option(name, CLI::callback_t(parse), described);
  holder->option->type_name("N")->expected(1);
  return holder;
}

std::shared_ptr<std::string> addChoice(CLI::App& command, const std::string& name,
                                       const std::string& description, std::vector<std::string> choices,
                                       std::string initial, const std::string& valueName) {
  auto value = std::make_shared<std::string>(initial);
  const std::string takes = inWords(choices);
  auto parse = [value, choices, name, takes](const CLI::results_t& results) {
    const std::string& text = results.front();
    if (std::find(choices.begin(), choices.end(), text) == choices.end())
      throwInvalidValue(text, name, takes, choices);
    *value = text;
    return true;
  };
  CLI::Option* option = command.add_option(
      name, CLI::callback_t(parse),
      description + ": " + takes + (initial.empty() ? std::string() : " (default: " + initial + ")"));
  option->type_name(valueName.empty() ? valueNameOf(name) : valueName)->expected(1);
  recordNamedValues(*option, choices);
  return value;
}

bool isValidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t length = text.size();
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
