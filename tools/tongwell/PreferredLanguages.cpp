// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "PreferredLanguages.h"

#include <tongwell/Negotiation.h>

namespace tongwell::tool {
namespace {

// The ranges of an Accept-Language value, highest weight first; the wildcard
// names no language and is left out.
std::vector<std::string> rangesOf(std::string_view header) {
  // An empty header, or one holding nothing but "*", gives an empty list, not the user's
  // languages.
  std::vector<std::string> languages;
  for (const LanguageRange& range : parseAcceptLanguage(header)) {
    if (range.range != "*") languages.push_back(range.range);
  }
  return languages;
}

}  // namespace

// Any semicolon settles it without splitting, so "fr;q=0.9" counts at once. Without one, an item
// has to equal "*" exactly; an item that merely contains a star does not count.
bool isAcceptLanguage(std::string_view text) {
  if (text.find(';') != std::string_view::npos) return true;
  for (const std::string& item : splitList(text)) {
    if (item == "*") return true;
  }
  return false;
}

// A value of --accept-language is returned without the isAcceptLanguage() test, so "fr,de" counts
// as a header there, while the same text under --preferred gives nullopt.
std::optional<std::string> PreferredOption::header() const {
  if (auto header = acceptLanguage->get()) return header;
  if (auto given = preferred->get(); given && isAcceptLanguage(*given)) return given;
  return std::nullopt;
}

std::vector<std::string> PreferredOption::get() const {
  if (const auto header = acceptLanguage->get()) return rangesOf(*header);
  if (const auto given = preferred->get()) {
    if (isAcceptLanguage(*given)) return rangesOf(*given);
    // A list that splitTrimmedList() rejects becomes an empty one; it does not fall through to the
    // user's languages.
    return splitTrimmedList(*given).value_or(std::vector<std::string>());
  }
  return userLanguages();
}

std::shared_ptr<PreferredOption> addPreferredOption(CommandArguments& command) {
  auto holder = std::make_shared<PreferredOption>();
  holder->preferred = addOptionalString(
      command, "--preferred",
      "Preferred languages, most preferred first (comma-separated), or an Accept-Language value "
      "(\"fr-CH, fr;q=0.9, *;q=0.5\"); default: the user's");
  // A value that isAcceptLanguage() recognises yields the empty string here, so listError() is
  // applied to plain lists only.
  holder->preferred->option.valueName("LIST").checked(
      [](const std::string& text) { return isAcceptLanguage(text) ? std::string() : listError(text); });
  holder->acceptLanguage =
      addOptionalString(command, "--accept-language", "An HTTP Accept-Language value as the preferences");
  holder->acceptLanguage->option.valueName("HEADER").excludes(holder->preferred->option);
  return holder;
}

}  // namespace tongwell::tool
