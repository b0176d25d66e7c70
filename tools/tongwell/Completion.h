// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Shell completion scripts, generated from the command table so that every
// command and option is completed without editing a script.
#ifndef TONGWELL_TOOL_COMPLETION_H_
#define TONGWELL_TOOL_COMPLETION_H_

#include <string>

namespace tongwell::tool {

// The completion script for `shell`, "bash" or "zsh".
std::string completionScript(const std::string& shell);

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_COMPLETION_H_
