#include "Output.h"

#include <algorithm>

namespace tongwell::tool {

Json toJson(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

Json toJson(const std::optional<std::vector<std::string>>& value) {
  if (!value) return Json(nullptr);
  Json array = Json::array();
  for (const auto& element : *value) array.push_back(element);
  return array;
}

Json toJson(const std::unordered_set<std::string>& value) {
  std::vector<std::string> sorted(value.begin(), value.end());
  // Byte order of UTF-8 is code-point order.
  std::sort(sorted.begin(), sorted.end());
  return toJson(std::optional<std::vector<std::string>>(std::move(sorted)));
}

namespace {

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void printScalar(std::ostream& out, const Json& value) {
  if (value.is_null()) return;
  out << (value.is_string() ? value.get<std::string>() : dump(value)) << '\n';
}

}  // namespace

void printJson(std::ostream& out, const Json& answer) { out << dump(answer) << '\n'; }

void printText(std::ostream& out, const Json& answer) {
  if (answer.is_array()) {
    for (const auto& element : answer) printScalar(out, element);
  } else {
    printScalar(out, answer);
  }
}

}  // namespace tongwell::tool
