// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// ASCII character predicates and case mappings.
//
// Every function here looks at bytes as ASCII only, whatever the process's
// locale: a byte outside ASCII is never a letter, a digit or a space, and
// case mappings leave it as it is. The predicates take `unsigned char`, so a
// `char` above 0x7f converts safely (unlike the <cctype> functions, for which
// a negative value other than EOF is undefined).
#ifndef TONGWELL_PLATFORM_ASCII_H_
#define TONGWELL_PLATFORM_ASCII_H_

#include <string>
#include <string_view>

namespace tongwell::platform::ascii {

// Whether `c` is an ASCII upper-case letter (A-Z).
constexpr bool isUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// Whether `c` is an ASCII lower-case letter (a-z).
constexpr bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }

// Whether `c` is an ASCII letter.
constexpr bool isAlpha(unsigned char c) { return isUpper(c) || isLower(c); }

// Whether `c` is an ASCII digit (0-9).
constexpr bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Whether `c` is an ASCII letter or digit.
constexpr bool isAlnum(unsigned char c) { return isAlpha(c) || isDigit(c); }

// Whether `c` is ASCII white space: space, tab, line feed, vertical tab,
// form feed or carriage return.
constexpr bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether `c` is a visible ASCII character (0x21-0x7e): no space, control or
// non-ASCII byte.
constexpr bool isGraph(unsigned char c) { return c > ' ' && c < 0x7f; }

// Whether `c` is an ASCII control character: 0x00-0x1f or DEL (0x7f).
constexpr bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// `c` in lower case when it is an ASCII upper-case letter, else unchanged.
constexpr char toLower(unsigned char c) { return static_cast<char>(isUpper(c) ? c - 'A' + 'a' : c); }

// `c` in upper case when it is an ASCII lower-case letter, else unchanged.
constexpr char toUpper(unsigned char c) { return static_cast<char>(isLower(c) ? c - 'a' + 'A' : c); }

// Whether every byte of `text` satisfies `predicate`; true for empty text.
template <typename Predicate>
constexpr bool all(std::string_view text, Predicate predicate) {
  for (char c : text) {
    if (!predicate(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// `text` without the bytes at either end that satisfy `predicate`
// (`trimmed(" a b ", isSpace)` is "a b"); a view into `text`.
template <typename Predicate>
constexpr std::string_view trimmed(std::string_view text, Predicate predicate) {
  while (!text.empty() && predicate(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && predicate(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// `text` with its ASCII letters in lower case.
inline std::string lowerCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = toLower(static_cast<unsigned char>(c));
  return result;
}

// `text` with its ASCII letters in upper case.
inline std::string upperCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = toUpper(static_cast<unsigned char>(c));
  return result;
}

// Whether the two texts are equal when ASCII letters are compared without case.
constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (toLower(static_cast<unsigned char>(a[i])) != toLower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace tongwell::platform::ascii

#endif  // TONGWELL_PLATFORM_ASCII_H_
