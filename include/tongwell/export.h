// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

/// @file
/// Symbol visibility for the tongwell shared library.
///
/// The library is built with hidden visibility; only declarations marked
/// TONGWELL_API are exported. Consumers see the same macro as a no-op import.
#ifndef TONGWELL_EXPORT_H_
#define TONGWELL_EXPORT_H_

// The headers are C++20 (std::span, designated initializers and more); an
// older standard gets this message, and the missing include after it stops
// the compiler before the errors that would follow.
#if defined(__cplusplus) && __cplusplus < 202002L
#error "The tongwell headers need C++20: compile with -std=c++20 or later."
#include <tongwell/stop-here-the-headers-need-c++20>
#endif

#if defined(TONGWELL_BUILDING)
#define TONGWELL_API __attribute__((visibility("default")))
#else
#define TONGWELL_API
#endif

#endif  // TONGWELL_EXPORT_H_
