#include "Arguments.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <utility>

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

// "all (0), minimum (1) or an integer (default all)".
std::string describeValues(const NamedValues& names, int64_t defaultValue) {
  std::string text;
  std::string defaultName = std::to_string(defaultValue);
  for (const auto& [word, number] : names) {
    text += (text.empty() ? "" : ", ") + word + " (" + std::to_string(number) + ")";
    if (number == defaultValue) defaultName = word;
  }
  return (text.empty() ? "an integer" : text + " or an integer") + " (default " + defaultName + ")";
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
  holder->option = command.add_option(name, holder->value, description + " (comma-separated)");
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

std::shared_ptr<NamedIntegerOption> addNamedInteger(CLI::App& command, const std::string& name,
                                                    const std::string& description, NamedValues names,
                                                    int64_t defaultValue) {
  auto holder = std::make_shared<NamedIntegerOption>();
  holder->value = defaultValue;
  std::string choices;
  for (const auto& [word, number] : names) choices += (choices.empty() ? "" : "|") + word;
  auto parse = [holder, names](const CLI::results_t& results) {
    const std::string& text = results.front();
    for (const auto& [word, number] : names) {
      if (text == word) {
        holder->value = number;
        return true;
      }
    }
    const std::optional<int64_t> number = parseInteger(text);
    if (number) holder->value = *number;
    return number.has_value();
  };
  holder->option = command.add_option(name, CLI::callback_t(parse),
                                      description + ": " + describeValues(names, defaultValue));
  holder->option->type_name(choices.empty() ? "N" : choices + "|N");
  holder->option->expected(1);
  return holder;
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
