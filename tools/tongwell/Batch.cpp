// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "Batch.h"

#include <cerrno>
#include <cstring>

#include "Arguments.h"
#include "Output.h"
#include "Tool.h"

namespace tongwell::tool {
namespace {

// The longest request line read; the rest of a longer line is skipped.
constexpr size_t kLongestLine = 1 << 20;

std::optional<std::vector<std::string>> jsonArguments(std::string_view line, std::string& error) {
  const Json parsed = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    error = "the request is not a JSON array";
    return std::nullopt;
  }
  if (!parsed.is_array()) {
    error = std::string("the request is a JSON ") + parsed.type_name() + ", not an array of strings";
    return std::nullopt;
  }
  std::vector<std::string> arguments;
  for (const Json& element : parsed) {
    if (!element.is_string()) {
      error = "every element of the request must be a string";
      return std::nullopt;
    }
    arguments.push_back(element.get<std::string>());
  }
  return arguments;
}

std::optional<std::vector<std::string>> shellWords(std::string_view line, std::string& error) {
  std::vector<std::string> words;
  std::optional<std::string> word;  // the word being read, if any
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (word) words.push_back(std::move(*word));
      word.reset();
      continue;
    }
    if (!word) word.emplace();
    if (c == '\'') {
      const size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) break;
      word->append(line.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '"') {
      size_t j = i + 1;
      for (; j < line.size() && line[j] != '"'; ++j) {
        if (line[j] == '\\' && j + 1 < line.size() && (line[j + 1] == '"' || line[j + 1] == '\\')) ++j;
        *word += line[j];
      }
      if (j == line.size()) break;
      i = j;
    } else if (c == '\\' && i + 1 < line.size()) {
      *word += line[++i];
    } else {
      *word += c;
    }
    // A word that runs to the end of the line is complete; one cut short by
    // a missing quote leaves the loop through a break above.
    if (i + 1 == line.size()) {
      words.push_back(std::move(*word));
      return words;
    }
  }
  if (word) {
    error = "a quote is not closed";
    return std::nullopt;
  }
  return words;
}

// Reads one line of `in` without its newline (and carriage return); false at
// the end of the input. `tooLong` tells that the line was cut.
bool readLine(std::FILE* in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  int c = 0;
  bool any = false;
  while ((c = getc_unlocked(in)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kLongestLine) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

Json errorObject(const std::string& message, size_t lineNumber) {
  return Json{{"error", message}, {"line", lineNumber}};
}

}  // namespace

std::optional<std::vector<std::string>> requestArguments(std::string_view line, std::string& error) {
  const std::string_view request = trimmed(line);
  if (request.empty()) {
    error = "the request is empty";
    return std::nullopt;
  }
  // A line that opens a JSON array or object is read as JSON; no command
  // starts with either bracket.
  if (request.front() == '[' || request.front() == '{') return jsonArguments(request, error);
  return shellWords(request, error);
}

Json answerRequest(std::string_view line, size_t lineNumber) {
  if (!isValidUtf8(line)) return errorObject("the request is not valid UTF-8", lineNumber);
  std::string error;
  const auto arguments = requestArguments(line, error);
  if (!arguments) return errorObject(error, lineNumber);
  const Evaluation evaluation = evaluate(*arguments);
  switch (evaluation.kind) {
    case Evaluation::Kind::Answer:
      if (const char* flag = flagBatchRefuses(evaluation.output)) {
        return errorObject(
            std::string(flag) + " does not apply in batch mode, whose answers are one JSON value a line",
            lineNumber);
      }
      return evaluation.answer;
    case Evaluation::Kind::Shown:
      return Json(evaluation.shown);
    case Evaluation::Kind::Batch:
      return errorObject("a batch cannot hold a batch", lineNumber);
    case Evaluation::Kind::UsageError:
      break;
  }
  return errorObject(evaluation.error, lineNumber);
}

int runBatch(std::FILE* in, std::FILE* out, std::FILE* err) {
  std::string line;
  bool tooLong = false;
  for (size_t lineNumber = 1; readLine(in, line, tooLong); ++lineNumber) {
    const Json answer = tooLong ? errorObject("the request is longer than 1 MiB", lineNumber)
                                : answerRequest(line, lineNumber);
    const std::string text = jsonText(answer) + "\n";
    if (const int error = writeAndFlush(out, text); error != 0) {
      std::fprintf(err, "tongwell: write error: %s\n", std::strerror(error));
      return 1;
    }
  }
  if (std::ferror(in)) {
    std::fprintf(err, "tongwell: read error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace tongwell::tool
