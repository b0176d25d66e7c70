// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The tool's batch mode on arbitrary request lines: each line of the input is
// one request, read as a command line or a JSON array of arguments. Every
// line must get one JSON value that prints without failing, and a request
// that is refused must say why in the "error" field of an object.
#include "Batch.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = tongwell::fuzz::asText(data, size);
  size_t lineNumber = 0;
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\n', start), input.size());
    const tongwell::tool::Json answer =
        tongwell::tool::answerRequest(input.substr(start, end - start), ++lineNumber);
    const std::string printed = answer.dump(-1, ' ', false, tongwell::tool::Json::error_handler_t::replace);
    TONGWELL_FUZZ_CHECK(!printed.empty() && printed.find('\n') == std::string::npos);
    if (answer.is_object() && answer.contains("error")) {
      TONGWELL_FUZZ_CHECK(answer["error"].is_string() && !answer["error"].get<std::string>().empty());
      TONGWELL_FUZZ_CHECK(answer["line"] == lineNumber);
    }
    start = end + 1;
  }
  return 0;
}
