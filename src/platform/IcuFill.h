// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// ICU's fill-a-buffer calls in one place. ICU's char* functions write their
// answer into the caller's buffer and return its length; an answer that does
// not fit reports U_BUFFER_OVERFLOW_ERROR with the length it needs, and one
// that fits only without its NUL reports U_STRING_NOT_TERMINATED_WARNING, a
// success. Callers say which call to make; this header reads the status.
#ifndef TONGWELL_PLATFORM_ICUFILL_H_
#define TONGWELL_PLATFORM_ICUFILL_H_

#include <unicode/uloc.h>
#include <unicode/utypes.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tongwell::platform {

// The buffer a fill starts with, NUL included: ICU's full locale-name capacity.
inline constexpr int32_t kFillCapacity = ULOC_FULLNAME_CAPACITY;

// The answer of `fill(char* buffer, int32_t capacity, UErrorCode* status)`,
// an ICU char* call that returns its answer's length. Absent when ICU fails,
// when the answer is empty and `emptyIsAbsent`, and when the answer and its
// NUL take more than `capacity` bytes. Up to kFillCapacity the answer is read
// from a buffer on the stack; a larger `capacity` lets the call be made
// again with a buffer of the length ICU asked for.
template <typename Fill>
std::optional<std::string> icuFilled(Fill&& fill, bool emptyIsAbsent = false,
                                     int32_t capacity = kFillCapacity) {
  const auto whole = [](UErrorCode status) {
    return U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING;
  };
  char buffer[kFillCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = fill(buffer, kFillCapacity, &status);
  if (length < 0 || (length == 0 && emptyIsAbsent)) return std::nullopt;
  if (whole(status) && length < kFillCapacity) return std::string(buffer, static_cast<size_t>(length));
  const bool tooLong = status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING;
  if (!tooLong || length >= capacity) return std::nullopt;
  // A string keeps room for its NUL, which ICU writes there.
  std::string text(static_cast<size_t>(length), '\0');
  status = U_ZERO_ERROR;
  if (fill(text.data(), length + 1, &status) != length || !whole(status)) return std::nullopt;
  return text;
}

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_ICUFILL_H_
