// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Language negotiation: Accept-Language headers, the language to serve, the
// fallback chain of a catalogue and the user's effective languages; and the
// entries and search of a language picker.
#include <tongwell/LanguageChoices.h>
#include <tongwell/Negotiation.h>

#include <memory>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"
#include "PreferredLanguages.h"

namespace tongwell::tool {
namespace {

// Chooses languages to serve or to show and writes the library's answers as JSON. Three small
// writers turn ranges, a negotiation result and picker entries into arrays and objects with fixed
// keys. The commands read their arguments into shared storage, and their actions call the library
// and pass the result through the matching writer; plain lists convert to JSON directly. The
// negotiate command does the most work: it splits the available languages, settles the weakest
// accepted match and then takes one of two calls, depending on whether the preferences came as a
// header.
Json rangesJson(const std::vector<LanguageRange>& ranges) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json answer = Json::array();
  for (const LanguageRange& range : ranges)
    answer.push_back({{"range", range.range}, {"weight", range.weight}});
  return answer;
}

// The four keys are present in each answer. A preference or index that the negotiation leaves
// unset is written as null, so a reader can tell "no preference matched" from index 0.
Json negotiationJson(const Negotiation& negotiation) {
  return {{"language", negotiation.language},
          {"preference", negotiation.preference ? Json(*negotiation.preference) : Json()},
          {"preferenceIndex", negotiation.preferenceIndex ? Json(*negotiation.preferenceIndex) : Json()},
          {"kind", std::string(matchKindName(negotiation.kind))}};
}

// Storage that the parser writes and the action reads, held by one shared pointer so that it
// outlives the setup function.
struct NegotiateArguments {
  // The raw comma-separated text; the action splits it into identifiers.
  std::string available;
  // Parsing fills in just the default language here. The minimum kind arrives as a name and is set
  // on the action's own copy.
  NegotiationOptions options;
};

Json choicesJson(const std::vector<LanguageChoice>& choices) {
  // An explicit array again, so that no entries give [].
  Json answer = Json::array();
  for (const LanguageChoice& choice : choices)
    answer.push_back({{"code", choice.code},
                      {"name", choice.name},
                      {"endonym", choice.endonym},
                      {"codeOnly", choice.codeOnly}});
  return answer;
}

constexpr Command kCommands[] = {
    {"parse-accept-language", "The language ranges of an Accept-Language header, highest weight first",
     [](CommandArguments& command) {
       return singleArgument(
           command, "HEADER", "Accept-Language header value",
           [](const std::string& header) { return rangesJson(parseAcceptLanguage(header)); });
     }},
    {"negotiate", "The one available language to serve the preferences, and how it matches",
     [](CommandArguments& command) {
       auto arguments = std::make_shared<NegotiateArguments>();
       command.add("--available", arguments->available, "Available languages, comma-separated").required();
       auto preferred = addPreferredOption(command);
       command.add("--default", arguments->options.defaultLanguage,
                   "Language served when none matches (default: the first available)");
       // The names are limited to these five, and "related" applies when the option is left out.
       auto minimum = addChoice(command, "--minimum", "The weakest match kind accepted",
                                {"exact", "region", "script", "related", "default"}, "related", "KIND");
       return Action{[arguments, preferred, minimum] {
         // The options are copied before the minimum is set, which leaves the shared arguments as
         // they were parsed.
         NegotiationOptions options = arguments->options;
         // The lookup by name can come back empty. The fallback is the same kind as the option's
         // own default, so keep the two in step when either changes.
         options.minimum = matchKindFromName(*minimum).value_or(MatchKind::Related);
         const std::vector<std::string> available = splitList(arguments->available);
         // A header keeps its wildcard, which takes the default where it is reached.
         if (const std::optional<std::string> header = preferred->header())
           return negotiationJson(negotiateLanguage(available, *header, options));
         // Reached when the preferences did not come as a header: they are a list of languages
         // here, and the list overload takes them in order.
         return negotiationJson(negotiateLanguage(available, preferred->get(), options));
       }};
     }},
    {"fallback-chain", "The identifiers to try for a translation catalogue, most specific first",
     [](CommandArguments& command) {
       return singleArgument(command, "LANG", "Language identifier",
                             [](const std::string& language) { return Json(fallbackChain(language)); });
     }},
    {"user-languages", "The user's effective preferred languages",
     [](CommandArguments&) { return noArguments([] { return Json(userLanguages()); }); }},
    {"language-choices",
     "Language picker entries in the display language's order (default: supported languages)",
     [](CommandArguments& command) {
       // This positional is not required, and the action treats an empty vector as a request for
       // the default set.
       auto languages = std::make_shared<std::vector<std::string>>();
       command.add("LANG", *languages, "Language identifiers");
       auto display = std::make_shared<std::string>();
       command.add("--display-language", *display, "Display language (default: the user's first language)");
       return Action{[languages, display] {
         // The overload without a list picks the languages itself. Passing the empty vector to the
         // other overload would ask for the choices among no languages.
         if (languages->empty()) return choicesJson(languageChoices(*display));
         return choicesJson(languageChoices(*languages, *display));
       }};
     }},
    {"find-language", "The languages whose code or name the query finds, best first",
     [](CommandArguments& command) {
       auto query = std::make_shared<std::string>();
       command.add("QUERY", *query, "Code or name, or the start of one").required();
       auto display = std::make_shared<std::string>();
       command.add("--display-language", *display, "Display language (default: the user's first language)");
       // The list converts to JSON as it stands, so the order in which the library ranks its finds
       // is the order of the answer.
       return Action{[query, display] { return Json(findLanguages(*query, *display)); }};
     }},
};

}  // namespace

// Returns a view of the static table; nothing is copied, and the caller need not release anything.
std::span<const Command> negotiationCommands() { return kCommands; }

}  // namespace tongwell::tool
