#include "Output.h"

#include <algorithm>
#include <cerrno>

namespace tongwell::tool {

Json toJson(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

Json toJson(const std::optional<std::vector<std::string>>& value) {
  if (!value) return Json(nullptr);
  Json array = Json::array();
  for (const auto& element : *value) array.push_back(element);
  return array;
}

Json toJson(const std::unordered_set<std::string>& value) {
  std::vector<std::string> sorted(value.begin(), value.end());
  // Byte order of UTF-8 is code-point order.
  std::sort(sorted.begin(), sorted.end());
  return toJson(std::optional<std::vector<std::string>>(std::move(sorted)));
}

namespace {

std::string dump(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void printScalar(std::ostream& out, const Json& value) {
  if (value.is_null()) return;
  out << (value.is_string() ? escapedControlCharacters(value.get<std::string>()) : dump(value)) << '\n';
}

// Writes a code point below U+0100 as a backslash, "u00" and two hex digits.
void appendCodeUnit(std::string& out, unsigned codePoint) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u00";
  out += kHex[(codePoint >> 4) & 0xF];
  out += kHex[codePoint & 0xF];
}

}  // namespace

std::string escapedControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      appendCodeUnit(out, byte);
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      // The C1 controls, U+0080 to U+009F.
      appendCodeUnit(out, next);
      ++i;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

int writeAndFlush(std::FILE* out, std::string_view text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (written && std::fflush(out) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

void printJson(std::ostream& out, const Json& answer, bool pretty) {
  out << dump(answer, pretty ? 2 : -1) << '\n';
}

void printText(std::ostream& out, const Json& answer) {
  if (answer.is_array()) {
    for (const auto& element : answer) printScalar(out, element);
  } else {
    printScalar(out, answer);
  }
}

}  // namespace tongwell::tool
