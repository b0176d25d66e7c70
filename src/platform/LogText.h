// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Untrusted text on its way into the fault log.
#ifndef TONGWELL_PLATFORM_LOGTEXT_H_
#define TONGWELL_PLATFORM_LOGTEXT_H_

#include <string>
#include <string_view>

namespace tongwell::platform {

// `text` with every control character (C0, DEL, and the C1 controls written
// in UTF-8) and the backslash escaped as \n, \t, \\ or \xHH, so that a value
// can neither start a line of its own in the log nor drive a terminal. Other
// bytes, invalid UTF-8 included, pass unchanged.
std::string escapedForLog(std::string_view text);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_LOGTEXT_H_
