// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The carousel commands: ranking items by language, and handing out a
// carousel's queue.
#include <tongwell/LQLanguageCarousel.h>
#include <tongwell/LQLanguageCarouselItem.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Arguments.h"
#include "CommandHelpers.h"
#include "PreferredLanguages.h"

namespace tongwell::tool {
namespace {

using ItemList = LQLanguageCarousel::ItemList;

// The most answers `carousel --next` prints, so that a cycling carousel
// cannot be asked for an answer larger than memory.
constexpr int64_t kMostAnswers = 1000000;

// "LANG=TEXT" is an item with the string TEXT as its data; a bare "LANG" has
// absent data.
ItemList itemsFromArguments(const std::vector<std::string>& arguments) {
  ItemList items;
  for (const auto& argument : arguments) {
    const size_t equals = argument.find('=');
    // Only the first "=" splits, so "en=a=b" is the identifier "en" with the data "a=b". "en="
    // still passes an empty string to fromString(), whereas "en" passes no data.
    if (equals == std::string::npos) {
      items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(argument));
    } else {
      items.push_back(LQLanguageCarouselItem::initWithLanguageIdentifier(
          std::string_view(argument).substr(0, equals),
          LQCarouselItemData::fromString(argument.substr(equals + 1))));
    }
  }
  return items;
}

Json identifiers(const ItemList& items) {
  Json array = Json::array();
  // A null item becomes a JSON null, so the array keeps the length and positions of the list.
  for (const auto& item : items) array.push_back(item ? Json(item->languageIdentifier()) : Json(nullptr));
  return array;
}

// Each entry's lambda declares the arguments and returns an Action that does the work later. The
// values live behind shared pointers, which the Action copies: parsing fills them after the lambda
// has returned, when its local variables are gone.
constexpr Command kCommands[] = {
    {"rank-items", "Rank items made from the identifiers against language lists and a region",
     [](CommandArguments& command) {
       auto arguments = std::make_shared<std::vector<std::string>>();
       command.add("LANG", *arguments, "Item identifier, or LANG=TEXT for an item with data TEXT");
       auto system = addListOption(command, "--system", "System languages (default: none)");
       auto preferred = addPreferredOption(command);
       auto region = addRegionOption(command, "--region", "Region code");
       return Action{[=] {
         const ItemList items = itemsFromArguments(*arguments);
         // The two lists differ when left out: --system becomes an empty list, while
         // preferred->get() falls back to the user's own languages, so the ranking can then depend
         // on who runs the command.
         const ItemList ranked = LQLanguageCarousel().rankedItemsFromItems(
             items, system->get().value_or(StringList{}), preferred->get(), region->get());
         return identifiers(ranked);
       }};
     }},
    {"carousel", "Hand out the queue of a carousel of items made from the identifiers",
     [](CommandArguments& command) {
       auto arguments = std::make_shared<std::vector<std::string>>();
       command.add("LANG", *arguments, "Item identifier, or LANG=TEXT for an item with data TEXT");
       // Each flag, in the order given, is one setter call on the carousel.
       using Setter = std::function<void(LQLanguageCarousel&)>;
       auto setters = std::make_shared<std::vector<std::pair<Argument, Setter>>>();
       // This helper captures by reference, so it may be called only while the enclosing lambda
       // runs. The setters themselves capture nothing and are kept for the action.
       auto addSetter = [&](const char* name, const std::string description, Setter setter) {
         setters->emplace_back(command.addFlag(name, description), std::move(setter));
       };
       addSetter("--merge-duplicates", "Drop items whose base language and data repeat an earlier item's",
                 [](auto& c) { c.setMergeDuplicates(true); });
       addSetter("--randomize", "Shuffle the queue instead of ranking it",
                 [](auto& c) { c.setRandomize(true); });
       addSetter("--use-preferred-languages", "Rank by the user's preferred languages first",
                 [](auto& c) { c.setRankingUsesPreferredLanguages(true); });
       addSetter("--use-guessed-region", "Rank by the languages of the guessed region too",
                 [](auto& c) { c.setRankingUsesGuessedRegion(true); });
       addSetter("--no-cycle", "Answer null after the last item instead of starting over",
                 [](auto& c) { c.setCycle(false); });
       auto next =
           addCount(command, "--next", "How many answers of nextItem to print (default: the queue's length)",
                    kMostAnswers);
       // The action asks this object which flags were given and in what order.
       const CommandArguments parsed = command;
       return Action{[=] {
         auto carousel = LQLanguageCarousel::initWithItems(itemsFromArguments(*arguments));
         // The outer loop follows the command line and the inner one finds the setter for each
         // flag, so "--no-cycle --randomize" calls setCycle() before setRandomize(), although the
         // table above lists them the other way round. All setters run before the queue is read.
         for (const Argument& given : parsed.givenInOrder()) {
           for (const auto& [flag, setter] : *setters) {
             if (flag == given) setter(*carousel);
           }
         }
         const auto& queue = carousel->queue();
         // The option's count, not its value, tells whether --next was given. Without it the
         // length of the queue is used, or 0 when there is no queue, and kMostAnswers does not
         // limit that length. The number is fixed before the loop, so calls of nextItem() cannot
         // change how many answers are printed.
         const uint64_t count =
             next->option.count() > 0 ? static_cast<uint64_t>(next->value) : (queue ? queue->size() : 0);
         Json answers = Json::array();
         for (uint64_t i = 0; i < count; ++i) {
           // A missing item is answered as null and does not end the loop: two items with
           // --no-cycle and --next 3 give two identifiers and then null.
           const auto item = carousel->nextItem();
           answers.push_back(item ? Json(item->languageIdentifier()) : Json(nullptr));
         }
         return answers;
       }};
     }},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and nothing is
// copied.
std::span<const Command> carouselCommands() { return kCommands; }

}  // namespace tongwell::tool
