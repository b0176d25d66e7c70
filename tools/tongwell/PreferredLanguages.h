// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// --preferred and --accept-language: the user's preferences where a command
// takes them, as a list or as an HTTP Accept-Language value; the user's own
// languages (environment, then preference files) when both are left out.
#ifndef TONGWELL_TOOL_PREFERREDLANGUAGES_H_
#define TONGWELL_TOOL_PREFERREDLANGUAGES_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"

namespace tongwell::tool {

struct PreferredOption {
  std::shared_ptr<OptionalOption> preferred;
  std::shared_ptr<OptionalOption> acceptLanguage;
  // The languages given, highest weight first for a header (without "*"),
  // else the user's preferred languages.
  std::vector<std::string> get() const;
  // The Accept-Language value given, by --accept-language or as the value of
  // --preferred; absent for a plain list or none.
  std::optional<std::string> header() const;
};

// Adds --preferred and --accept-language to `command`.
std::shared_ptr<PreferredOption> addPreferredOption(CommandArguments& command);

// Whether `text` is an Accept-Language value rather than a plain list: it
// weighs an item (";q=") or holds the wildcard "*".
bool isAcceptLanguage(std::string_view text);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_PREFERREDLANGUAGES_H_
