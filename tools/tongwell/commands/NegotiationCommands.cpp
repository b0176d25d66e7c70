// Language negotiation: Accept-Language headers.
#include <tongwell/Negotiation.h>

#include <memory>
#include <string>

#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

Json rangesJson(const std::vector<LanguageRange>& ranges) {
  Json answer = Json::array();
  for (const LanguageRange& range : ranges)
    answer.push_back({{"range", range.range}, {"weight", range.weight}});
  return answer;
}

const CommandRegistration parseAcceptLanguageCommand{
    "parse-accept-language", "The language ranges of an Accept-Language header, highest weight first",
    singleArgument("HEADER", "Accept-Language header value",
                   [](const std::string& header) { return rangesJson(parseAcceptLanguage(header)); })};

}  // namespace
}  // namespace tongwell::tool
