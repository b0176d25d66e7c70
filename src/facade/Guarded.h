// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The boundary of a public operation, which never throws: an exception from
// below, which only an allocation failure can raise, becomes the operation's
// empty value.
#ifndef TONGWELL_FACADE_GUARDED_H_
#define TONGWELL_FACADE_GUARDED_H_

#include <type_traits>

namespace tongwell::internal {

// The empty value of an operation's result: absent, empty, false or 0, or
// for a reference a lasting empty object.
template <typename Result>
Result emptyResult() noexcept {
  if constexpr (std::is_reference_v<Result>) {
    static const std::remove_cvref_t<Result> empty;
    return empty;
  } else {
    return Result{};
  }
}

// The result of `operation`, or its empty value when it throws.
template <typename Operation, typename Result = std::invoke_result_t<Operation&>>
Result guarded(Operation operation) noexcept {
  try {
    return operation();
  } catch (...) {
    return emptyResult<Result>();
  }
}

}  // namespace tongwell::internal

#endif  // TONGWELL_FACADE_GUARDED_H_
