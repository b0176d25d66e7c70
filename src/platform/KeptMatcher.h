// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The process's matcher engines, kept by the content of the list each was
// built over, so that a caller who matches against the same list again
// pays only for finding it.
#ifndef TONGWELL_PLATFORM_KEPTMATCHER_H_
#define TONGWELL_PLATFORM_KEPTMATCHER_H_

#include <cstddef>
#include <memory>

#include "platform/MatcherEngine.h"

namespace tongwell::platform {

// The engine for a list with exactly this content, built at its first use.
// The engines kept hold at most kKeptMatcherEntries entries together; the
// least recently used lists are dropped to make room, and a longer list gets
// an engine for the call alone. Thread-safe. May throw std::bad_alloc.
std::shared_ptr<const MatcherEngine> keptMatcherEngine(const EntryList& list);

// The bound on the entries of all kept lists together.
inline constexpr size_t kKeptMatcherEntries = 2048;

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_KEPTMATCHER_H_
