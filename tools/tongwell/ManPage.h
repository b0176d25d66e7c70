// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The manual page, generated from the command table ('tongwell help --man').
#ifndef TONGWELL_TOOL_MANPAGE_H_
#define TONGWELL_TOOL_MANPAGE_H_

#include <string>

namespace tongwell::tool {

// The whole manual page in man(7) markup.
std::string manualPage();

}  // namespace tongwell::tool

#endif  // TONGWELL_TOOL_MANPAGE_H_
