#include "Arguments.h"

#include <charconv>
#include <utility>

namespace tongwell::tool {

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

std::optional<std::vector<std::string>> ListOption::get() const {
  if (option == nullptr || option->count() == 0) return std::nullopt;
  return splitList(value);
}

std::shared_ptr<ListOption> addListOption(CLI::App& command, const std::string& name,
                                          const std::string& description) {
  auto holder = std::make_shared<ListOption>();
  holder->option = command.add_option(name, holder->value, description + " (comma-separated)");
  return holder;
}

std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> elements;
  if (text.empty()) return elements;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    elements.emplace_back(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return elements;
}

std::shared_ptr<NamedIntegerOption> addNamedInteger(CLI::App& command, const std::string& name,
                                                    const std::string& description,
                                                    std::vector<std::pair<std::string, int64_t>> names,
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
    int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || ptr != end) return false;
    holder->value = number;
    return true;
  };
  auto* option = command.add_option(name, CLI::callback_t(parse), description);
  option->type_name(choices.empty() ? "N" : choices + "|N");
  option->expected(1);
  return holder;
}

bool isValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto byte = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t codePoint = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      length = 2;
      codePoint = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      codePoint = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
      codePoint = byte & 0x07;
    } else {
      return false;
    }
    if (i + length > n) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

}  // namespace tongwell::tool
