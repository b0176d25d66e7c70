// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "platform/IcuText.h"

#include "platform/Ascii.h"
#include "platform/Services.h"

namespace tongwell::platform {
namespace {

constexpr size_t kLongestSubtag = 8;

bool isSeparator(char c) { return c == '-' || c == '_'; }

bool isKeywordValueCharacter(unsigned char c) {
  return ascii::isAlnum(c) || c == '-' || c == '_' || c == '/' || c == '+';
}

// A variant subtag: five to eight letters or digits, or four starting with a digit.
bool isVariant(std::string_view subtag) {
  if (!ascii::all(subtag, ascii::isAlnum)) return false;
  return (subtag.size() >= 5 && subtag.size() <= kLongestSubtag) ||
         (subtag.size() == 4 && ascii::isDigit(static_cast<unsigned char>(subtag[0])));
}

// The subtags before "@". An empty subtag is ICU's own writing in two places
// only: first, for an unwritten language ("_US"), and as the region slot
// between "_" and "_" when a variant follows ("de__1901").
bool isTagPart(std::string_view tag) {
  size_t start = 0;
  bool emptySlotSeen = false;
  while (true) {
    size_t end = start;
    while (end < tag.size() && !isSeparator(tag[end])) ++end;
    const std::string_view subtag = tag.substr(start, end - start);
    const bool last = end == tag.size();
    if (subtag.empty()) {
      if (last) return false;
      const bool leading = start == 0 && tag[end] == '_';
      const bool regionSlot = start > 0 && tag[start - 1] == '_' && tag[end] == '_' && !emptySlotSeen;
      if (!leading && !regionSlot) return false;
      if (regionSlot) {
        size_t next = end + 1;
        while (next < tag.size() && !isSeparator(tag[next])) ++next;
        if (!isVariant(tag.substr(end + 1, next - end - 1))) return false;
        emptySlotSeen = true;
      }
    } else if (subtag.size() > kLongestSubtag || !ascii::all(subtag, ascii::isAlnum)) {
      return false;
    }
    if (last) return true;
    start = end + 1;
  }
}

// "key=value;key=value", as ICU writes keywords after the at sign.
bool isKeywordList(std::string_view list) {
  size_t start = 0;
  while (true) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view pair = list.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos || !isIcuKeywordKey(pair.substr(0, equals))) return false;
    const std::string_view value = pair.substr(equals + 1);
    if (!value.empty() && !isIcuKeywordValue(value)) return false;
    if (end == list.size()) return true;
    start = end + 1;
  }
}

}  // namespace

bool isIcuIdentifier(std::string_view identifier) {
  if (identifier.empty() || identifier.size() >= static_cast<size_t>(kIdentifierCapacity)) return false;
  const size_t at = identifier.find('@');
  if (at == std::string_view::npos) return isTagPart(identifier);
  const std::string_view tag = identifier.substr(0, at);
  return (tag.empty() || isTagPart(tag)) && isKeywordList(identifier.substr(at + 1));
}

bool isIcuInvariantText(std::string_view text) {
  return !text.empty() && text.size() < static_cast<size_t>(kIdentifierCapacity) &&
         ascii::all(text, ascii::isGraph);
}

bool isIcuCode(std::string_view code) {
  return !code.empty() && code.size() <= kLongestSubtag && ascii::all(code, ascii::isAlnum);
}

bool isIcuKeywordKey(std::string_view key) { return !key.empty() && ascii::all(key, ascii::isAlnum); }

bool isIcuKeywordValue(std::string_view value) {
  return !value.empty() && ascii::all(value, isKeywordValueCharacter);
}

}  // namespace tongwell::platform
