// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Reading Accept-Language headers. Real headers are sloppy, so the reader is
// lenient about spacing, case, separators and weights; it is also bounded,
// reading a fixed prefix of the header and keeping a fixed number of ranges,
// because a header is text from anyone on the network.
#include <algorithm>
#include <charconv>
#include <new>
#include <optional>

#include "tongwell/Negotiation.h"

namespace tongwell {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Splits off the text before the first `separator`; the rest stays in `text`.
std::string_view nextField(std::string_view& text, char separator) {
  const size_t end = text.find(separator);
  const std::string_view field = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return field;
}

// One subtag in conventional case: the language and anything after a
// singleton in lower case, four letters as a script, two letters or three
// digits as a region.
void appendSubtag(std::string& out, std::string_view subtag, bool first, bool afterSingleton) {
  const bool script = subtag.size() == 4 && std::all_of(subtag.begin(), subtag.end(), isAlpha);
  const bool region = (subtag.size() == 2 && isAlpha(subtag[0]) && isAlpha(subtag[1])) ||
                      (subtag.size() == 3 && std::all_of(subtag.begin(), subtag.end(), isDigit));
  for (size_t i = 0; i < subtag.size(); ++i) {
    char c = lower(subtag[i]);
    if (!first && !afterSingleton && (region || (script && i == 0))) c = upper(c);
    out.push_back(c);
  }
}

// The range in conventional case with hyphens, or absent when it is not a
// language range: "*", or an alphabetic subtag of 1 to 8 letters followed by
// alphanumeric subtags of 1 to 8 characters.
std::optional<std::string> normalizedRange(std::string_view text) {
  if (text == "*") return std::string(text);
  if (text.empty()) return std::nullopt;
  std::string out;
  out.reserve(text.size());
  bool first = true;
  bool afterSingleton = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '-' && text[end] != '_') ++end;
    const std::string_view subtag = text.substr(start, end - start);
    if (subtag.empty() || subtag.size() > 8) return std::nullopt;
    const bool valid =
        first ? std::all_of(subtag.begin(), subtag.end(), isAlpha)
              : std::all_of(subtag.begin(), subtag.end(), [](char c) { return isAlpha(c) || isDigit(c); });
    if (!valid) return std::nullopt;
    if (!first) out.push_back('-');
    appendSubtag(out, subtag, first, afterSingleton);
    if (!first && subtag.size() == 1) afterSingleton = true;
    first = false;
    start = end + 1;
  }
  return out;
}

// A weight: digits, optionally a point and more digits. One of 1 or more
// reads as 1, however many digits it is written with.
std::optional<double> parsedWeight(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isDigit(text[i])) ++i;
  const size_t integerDigits = i;
  size_t fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++fractionDigits;
  }
  if (i != text.size() || integerDigits + fractionDigits == 0) return std::nullopt;
  // A nonzero digit before the point decides alone: the weight is 1 or more.
  if (text.substr(0, integerDigits).find_first_not_of('0') != std::string_view::npos) return 1.0;
  // Otherwise it is "0" and the fraction; one too small for a double reads as 0.
  double weight = 0;
  const std::string digits = "0" + std::string(text.substr(integerDigits));
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), weight);
  if (error == std::errc::result_out_of_range) return 0.0;
  if (error != std::errc()) return std::nullopt;
  return weight;
}

// The weight given by an item's parameters ("q=0.5; level=1"): 1 unless a q
// parameter says otherwise; absent when the q value is malformed.
std::optional<double> itemWeight(std::string_view parameters) {
  while (!parameters.empty()) {
    std::string_view parameter = nextField(parameters, ';');
    const std::string_view name = trimmed(nextField(parameter, '='));
    if (name.size() != 1 || lower(name[0]) != 'q') continue;
    const std::string_view value = trimmed(parameter);
    if (value.empty()) return 1.0;
    return parsedWeight(value);
  }
  return 1.0;
}

// The part of the header that is read: its first kAcceptLanguageMaxBytes
// bytes, without an item that the cut splits.
std::string_view readPrefix(std::string_view header) {
  if (header.size() <= kAcceptLanguageMaxBytes) return header;
  std::string_view prefix = header.substr(0, kAcceptLanguageMaxBytes);
  if (header[kAcceptLanguageMaxBytes] == ',') return prefix;
  const size_t lastComma = prefix.rfind(',');
  return lastComma == std::string_view::npos ? std::string_view() : prefix.substr(0, lastComma);
}

std::vector<LanguageRange> rangesOfHeader(std::string_view header) {
  std::vector<LanguageRange> ranges;
  std::string_view rest = readPrefix(header);
  while (!rest.empty() && ranges.size() < kAcceptLanguageMaxRanges) {
    std::string_view item = nextField(rest, ',');
    const std::optional<std::string> range = normalizedRange(trimmed(nextField(item, ';')));
    if (!range) continue;
    const std::optional<double> weight = itemWeight(item);
    if (!weight || *weight <= 0) continue;
    ranges.push_back({*range, *weight});
  }
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const LanguageRange& a, const LanguageRange& b) { return a.weight > b.weight; });
  return ranges;
}

}  // namespace

std::vector<LanguageRange> parseAcceptLanguage(std::string_view header) noexcept {
  try {
    return rangesOfHeader(header);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
