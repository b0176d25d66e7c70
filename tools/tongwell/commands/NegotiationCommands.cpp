// Language negotiation: Accept-Language headers, the language to serve, the
// fallback chain of a catalogue and the user's effective languages.
#include <tongwell/Negotiation.h>

#include <memory>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

Json rangesJson(const std::vector<LanguageRange>& ranges) {
  Json answer = Json::array();
  for (const LanguageRange& range : ranges)
    answer.push_back({{"range", range.range}, {"weight", range.weight}});
  return answer;
}

Json negotiationJson(const Negotiation& negotiation) {
  return {{"language", negotiation.language},
          {"preference", negotiation.preference ? Json(*negotiation.preference) : Json()},
          {"preferenceIndex", negotiation.preferenceIndex ? Json(*negotiation.preferenceIndex) : Json()},
          {"kind", std::string(matchKindName(negotiation.kind))}};
}

const CommandRegistration parseAcceptLanguageCommand{
    "parse-accept-language", "The language ranges of an Accept-Language header, highest weight first",
    singleArgument("HEADER", "Accept-Language header value",
                   [](const std::string& header) { return rangesJson(parseAcceptLanguage(header)); })};

struct NegotiateArguments {
  std::string available;
  std::string acceptLanguage;
  std::string minimum = "related";
  NegotiationOptions options;
};

const CommandRegistration negotiateCommand{
    "negotiate", "The one available language to serve the preferences, and how it matches",
    [](CLI::App& command) {
      auto arguments = std::make_shared<NegotiateArguments>();
      command.add_option("--available", arguments->available, "Available languages (comma-separated)")
          ->required();
      auto preferred = addListOption(command, "--preferred", "Preferred languages (default: the user's)");
      auto* header =
          command.add_option("--accept-language", arguments->acceptLanguage, "Accept-Language header value");
      header->excludes(preferred->option);
      command.add_option("--default", arguments->options.defaultLanguage,
                         "Language served when none matches (default: the first available)");
      command.add_option("--minimum", arguments->minimum, "Weakest match kind accepted")
          ->check(CLI::IsMember({"exact", "region", "script", "related", "default"}));
      return Action{[arguments, preferred, header] {
        NegotiationOptions options = arguments->options;
        options.minimum = matchKindFromName(arguments->minimum).value_or(MatchKind::Related);
        const std::vector<std::string> available = splitList(arguments->available);
        if (header->count() > 0)
          return negotiationJson(negotiateLanguage(available, arguments->acceptLanguage, options));
        return negotiationJson(
            negotiateLanguage(available, preferred->get().value_or(userLanguages()), options));
      }};
    }};

const CommandRegistration fallbackChainCommand{
    "fallback-chain", "The identifiers to try for a translation catalogue, most specific first",
    singleArgument("LANG", "Language identifier",
                   [](const std::string& language) { return Json(fallbackChain(language)); })};

const CommandRegistration userLanguagesCommand{"user-languages", "The user's effective preferred languages",
                                               noArguments([] { return Json(userLanguages()); })};

}  // namespace
}  // namespace tongwell::tool
