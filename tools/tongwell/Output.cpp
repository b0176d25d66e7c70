// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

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

void appendScalar(std::string& out, const Json& value) {
  if (value.is_null()) return;
  out += value.is_string() ? escapedControlCharacters(value.get<std::string>()) : jsonText(value);
  out += '\n';
}

// Writes a code point below U+0100 as a backslash, "u00" and two hex digits
// from `digits`.
void appendCodeUnit(std::string& out, unsigned codePoint, const char* digits = "0123456789ABCDEF") {
  out += "\\u00";
  out += digits[(codePoint >> 4) & 0xF];
  out += digits[codePoint & 0xF];
}

}  // namespace

std::string jsonText(const Json& value, int indent) {
  const std::string dumped = value.dump(indent, ' ', false, Json::error_handler_t::replace);
  // The dump escapes what JSON requires, the controls below U+0020. DEL and
  // the C1 controls can only stand inside strings, where their escapes mean
  // the same; written in lower case, as the dump writes its own.
  std::string text;
  text.reserve(dumped.size());
  for (size_t i = 0; i < dumped.size(); ++i) {
    const auto byte = static_cast<unsigned char>(dumped[i]);
    const auto next = i + 1 < dumped.size() ? static_cast<unsigned char>(dumped[i + 1]) : 0u;
    if (byte == 0x7F) {
      appendCodeUnit(text, byte, "0123456789abcdef");
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      appendCodeUnit(text, next, "0123456789abcdef");
      ++i;
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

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

std::string jsonLine(const Json& answer, bool pretty) { return jsonText(answer, pretty ? 2 : -1) + '\n'; }

std::string textLines(const Json& answer) {
  std::string out;
  if (answer.is_array()) {
    for (const auto& element : answer) appendScalar(out, element);
  } else {
    appendScalar(out, answer);
  }
  return out;
}

}  // namespace tongwell::tool
