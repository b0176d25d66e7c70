// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/IcuFill.h"

namespace tongwell::platform {
namespace {

// A fill call that answers `answer` the way ICU's char* functions do: as
// much as fits, a NUL where there is room, and the status that says which.
auto answering(const std::string& answer, int* calls = nullptr) {
  return [answer, calls](char* buffer, int32_t capacity, UErrorCode* status) {
    if (calls != nullptr) ++*calls;
    const auto length = static_cast<int32_t>(answer.size());
    std::copy_n(answer.data(), std::min(length, capacity), buffer);
    if (length < capacity) {
      buffer[length] = '\0';
    } else {
      *status = length == capacity ? U_STRING_NOT_TERMINATED_WARNING : U_BUFFER_OVERFLOW_ERROR;
    }
    return length;
  };
}

TEST(IcuFilled, ReadsTheAnswerOnlyWhenItFitsWithItsNul) {
  struct Row {
    size_t length;
    bool emptyIsAbsent;
    int32_t capacity;
    bool present;
    int calls;
  };
  const std::vector<Row> rows = {
      {5, false, kFillCapacity, true, 1},
      {0, false, kFillCapacity, true, 1},
      {0, true, kFillCapacity, false, 1},
      // Fills the buffer without its NUL: a success that is not an answer.
      {kFillCapacity - 1, false, kFillCapacity, true, 1},
      {kFillCapacity, false, kFillCapacity, false, 1},
      {kFillCapacity + 40, false, kFillCapacity, false, 1},
      // With room to grow the call is made again with the length ICU asked for.
      {kFillCapacity, false, 1024, true, 2},
      {kFillCapacity + 40, false, 1024, true, 2},
      {1023, false, 1024, true, 2},
      {1024, false, 1024, false, 1},
  };
  for (const Row& row : rows) {
    const std::string answer(row.length, 'x');
    int calls = 0;
    const std::optional<std::string> filled =
        icuFilled(answering(answer, &calls), row.emptyIsAbsent, row.capacity);
    SCOPED_TRACE(::testing::Message() << "length " << row.length << ", capacity " << row.capacity);
    EXPECT_EQ(filled.has_value(), row.present);
    if (filled) {
      EXPECT_EQ(*filled, answer);
    }
    EXPECT_EQ(calls, row.calls);
  }
}

TEST(IcuFilled, IsAbsentWhenIcuFails) {
  EXPECT_FALSE(icuFilled([](char*, int32_t, UErrorCode* status) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return 0;
  }));
  EXPECT_EQ(icuFilled([](char* buffer, int32_t capacity, UErrorCode* status) {
              return uloc_getName("EN-us", buffer, capacity, status);
            }),
            "en_US");
}

}  // namespace
}  // namespace tongwell::platform
