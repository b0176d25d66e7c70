// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/LogText.h"

namespace tongwell::platform {
namespace {

// Escapes text in a single pass over its bytes, with short forms for newline, tab and backslash
// and appendHex's two lowercase digits for other controls.
void appendHex(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xf];
}

}  // namespace

std::string escapedForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the below-0x20 test.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\\') {
      // Doubled so that a backslash and n in the input stay distinct from an escaped newline.
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      appendHex(out, byte);
    } else if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // U+0080..U+009F: the C1 controls, CSI and OSC among them.
      appendHex(out, byte);
      // Consumes the second byte too, so U+009B becomes \xc2\x9b; otherwise the next turn would
      // copy 0x9b raw.
      appendHex(out, static_cast<unsigned char>(text[++i]));
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace tongwell::platform
