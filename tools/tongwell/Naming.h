// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// --names: a list of codes as {"code": …, "name": …} objects, named in the
// display language (default: the user's first language).
#ifndef TONGWELL_TOOL_NAMING_H_
#define TONGWELL_TOOL_NAMING_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Arguments.h"
#include "Command.h"

namespace tongwell::tool {

// The name of `code` in `displayLanguage`, or absent.
using Namer =
    std::function<std::optional<std::string>(const std::string& code, const std::string& displayLanguage)>;

struct NamesOption {
  bool names = false;
  std::shared_ptr<OptionalOption> displayLanguage;
  // `codes` as they are without --names; with it, each code as an object with
  // its name (null where there is none). Absent (null) stays absent.
  Json apply(const Json& codes, const Namer& namer) const;
};

// Adds --names and --display-language to `command`.
std::shared_ptr<NamesOption> addNamesOption(CommandArguments& command);

// Names of languages and of regions, in the library's default context.
std::optional<std::string> languageName(const std::string& code, const std::string& displayLanguage);
std::optional<std::string> regionName(const std::string& code, const std::string& displayLanguage);

// The name of subdivision `code` of `region` in `displayLanguage`, where the
// library has one (with ICU 72 it has none, so this is absent there).
std::optional<std::string> subdivisionName(const std::string& region, const std::string& code,
                                           const std::string& displayLanguage);

// The user's first preferred language.
std::string usersFirstLanguage();

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_NAMING_H_
