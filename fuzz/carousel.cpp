// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A carousel driven by operations decoded from the input, one a line: the
// line's first byte names the operation, the rest is its argument.
//
//   i ID[=TEXT]  adds an item (string data TEXT; "ID#N" integer data N; absent data otherwise)
//   I / A / E    setItems with the items added so far / absent / an empty list
//   m r g p w c  setMergeDuplicates / setRandomize / setRankingUsesGuessedRegion /
//                setRankingUsesPreferredLanguages / setWeightedRepetition / setCycle,
//                on when the argument's first byte is odd
//   n            nextItem, as many times as the argument is long (at least once)
//   x N          setQueueIndex(N); "x-" sets the largest index
//   q / Q        setQueue with the items in reverse / absent
//   l            reloadQueue
//   k A,B|C,D|R  rankedItemsFromItems with system languages A,B, preferred C,D, region R
//   s N ID       setLanguageIdentifier of item N
//   P / S L,M    the user's preferred / the system's languages the platform reports
//   R BYTES      the random source's draws
//   d            every item's description and locale
//
// Any other byte picks one of these by its value. After every operation the
// carousel must keep its documented state: a rebuild of a non-empty list
// starts at index 0 with a queue drawn from the items (each identifier once
// when ranked, every item once when shuffled), and nextItem follows the
// queue and the index exactly.
#include <tongwell/LQLanguageCarousel.h>

#include <cstdlib>
#include <set>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;
using Item = LQLanguageCarousel::Item;
using ItemList = LQLanguageCarousel::ItemList;

constexpr size_t kOperationLimit = 256;
constexpr std::string_view kOperations = "iIAEmrgpwcnxqQlksPSRd";

fuzz::InputServices* inputPlatform = nullptr;

bool on(std::string_view argument) { return !argument.empty() && (argument[0] & 1); }

StringList commaList(std::string_view text) {
  StringList result;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    result.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

Item makeItem(std::string_view argument) {
  if (size_t equals = argument.find('='); equals != std::string_view::npos) {
    return LQLanguageCarouselItem::initWithLanguageIdentifier(
        argument.substr(0, equals), LQCarouselItemData::fromString(std::string(argument.substr(equals + 1))));
  }
  if (size_t hash = argument.find('#'); hash != std::string_view::npos) {
    const std::string number(argument.substr(hash + 1));
    return LQLanguageCarouselItem::initWithLanguageIdentifier(
        argument.substr(0, hash), LQCarouselItemData::fromInteger(std::strtoll(number.c_str(), nullptr, 10)));
  }
  return LQLanguageCarouselItem::initWithLanguageIdentifier(argument);
}

std::multiset<const LQLanguageCarouselItem*> identities(const ItemList& items) {
  std::multiset<const LQLanguageCarouselItem*> result;
  for (const Item& item : items) result.insert(item.get());
  return result;
}

std::set<std::string> identifiers(const ItemList& items) {
  std::set<std::string> result;
  for (const Item& item : items) result.insert(item->languageIdentifier());
  return result;
}

// The state after a rebuild of the carousel's current items.
void checkRebuilt(const LQLanguageCarousel& carousel, uint64_t indexBefore) {
  const auto& items = carousel.items();
  const auto& queue = carousel.queue();
  if (!items || items->empty()) {
    TONGWELL_FUZZ_CHECK(queue.has_value() == items.has_value() && (!queue || queue->empty()));
    TONGWELL_FUZZ_CHECK(carousel.queueIndex() == indexBefore);
    return;
  }
  TONGWELL_FUZZ_CHECK(queue.has_value() && carousel.queueIndex() == 0);
  const auto all = identities(*items);
  for (const Item& item : *queue) TONGWELL_FUZZ_CHECK(all.count(item.get()) > 0);
  if (carousel.randomize()) {
    if (!carousel.mergeDuplicates()) TONGWELL_FUZZ_CHECK(identities(*queue) == all);
    return;
  }
  // Ranked: every distinct identifier once, by one of its items.
  TONGWELL_FUZZ_CHECK(identifiers(*queue).size() == queue->size());
  if (!carousel.mergeDuplicates()) TONGWELL_FUZZ_CHECK(identifiers(*queue) == identifiers(*items));
}

void checkNext(LQLanguageCarousel& carousel) {
  const uint64_t length = carousel.queue() ? carousel.queue()->size() : 0;
  uint64_t index = carousel.queueIndex();
  if (index >= length && carousel.cycle()) index = 0;
  const Item expected = index < length ? (*carousel.queue())[index] : nullptr;
  const Item item = carousel.nextItem();
  TONGWELL_FUZZ_CHECK(item == expected);
  TONGWELL_FUZZ_CHECK(carousel.queueIndex() == (index < length ? index + 1 : index));
}

void run(LQLanguageCarousel& carousel, ItemList& added, char operation, std::string_view argument) {
  const uint64_t indexBefore = carousel.queueIndex();
  auto rebuilt = [&] { checkRebuilt(carousel, indexBefore); };
  switch (operation) {
    case 'i':
      added.push_back(makeItem(argument));
      break;
    case 'I':
      carousel.setItems(added);
      rebuilt();
      break;
    case 'A':
      carousel.setItems(std::nullopt);
      rebuilt();
      break;
    case 'E':
      carousel.setItems(ItemList());
      rebuilt();
      break;
    case 'm':
      carousel.setMergeDuplicates(on(argument));
      rebuilt();
      break;
    case 'r':
      carousel.setRandomize(on(argument));
      rebuilt();
      break;
    case 'g':
      carousel.setRankingUsesGuessedRegion(on(argument));
      rebuilt();
      break;
    case 'p':
      carousel.setRankingUsesPreferredLanguages(on(argument));
      rebuilt();
      break;
    case 'w':
      carousel.setWeightedRepetition(on(argument));
      rebuilt();
      break;
    case 'c': {
      const auto queue = carousel.queue();
      carousel.setCycle(on(argument));
      TONGWELL_FUZZ_CHECK(carousel.queueIndex() == indexBefore && carousel.queue() == queue);
      break;
    }
    case 'n':
      for (size_t i = 0; i < std::max<size_t>(1, argument.size()); ++i) checkNext(carousel);
      break;
    case 'x':
      carousel.setQueueIndex(argument == "-" ? UINT64_MAX
                                             : std::strtoull(std::string(argument).c_str(), nullptr, 10));
      break;
    case 'q':
      carousel.setQueue(ItemList(added.rbegin(), added.rend()));
      TONGWELL_FUZZ_CHECK(carousel.queueIndex() == indexBefore);
      break;
    case 'Q':
      carousel.setQueue(std::nullopt);
      break;
    case 'l':
      carousel.reloadQueue();
      rebuilt();
      break;
    case 'k': {
      const StringList parts = commaList(argument.substr(0, argument.find('|')));
      std::string_view rest = argument.find('|') == std::string_view::npos
                                  ? std::string_view()
                                  : argument.substr(argument.find('|') + 1);
      const size_t bar = rest.find('|');
      const OptionalStringList preferred =
          rest.empty() ? std::nullopt : OptionalStringList(commaList(rest.substr(0, bar)));
      const StringArg region = bar == std::string_view::npos ? StringArg() : rest.substr(bar + 1);
      const ItemList ranked = carousel.rankedItemsFromItems(added, parts, preferred, region);
      TONGWELL_FUZZ_CHECK(identifiers(ranked).size() == ranked.size());
      TONGWELL_FUZZ_CHECK(identifiers(ranked) == identifiers(added));
      break;
    }
    case 's': {
      if (added.empty()) break;
      const size_t space = argument.find(' ');
      const size_t which = std::strtoul(std::string(argument.substr(0, space)).c_str(), nullptr, 10);
      added[which % added.size()]->setLanguageIdentifier(
          space == std::string_view::npos ? std::string_view() : argument.substr(space + 1));
      break;
    }
    case 'P':
      inputPlatform->preferredLanguages = commaList(argument);
      break;
    case 'S':
      inputPlatform->systemLanguages = commaList(argument);
      break;
    case 'R':
      inputPlatform->randomBytes.assign(argument.begin(), argument.end());
      break;
    case 'd':
      for (const Item& item : added) {
        TONGWELL_FUZZ_CHECK(item->description().find(", language = ") != std::string::npos);
        (void)item->locale().languageIdentifier();
      }
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  inputPlatform = &fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  inputPlatform->preferredLanguages = StringList{"en-US"};
  inputPlatform->systemLanguages = StringList{"en", "fr"};
  inputPlatform->randomBytes.clear();

  ItemList added;
  std::shared_ptr<LQLanguageCarousel> carousel = LQLanguageCarousel::initWithItems(std::nullopt);
  TONGWELL_FUZZ_CHECK(carousel->cycle() && carousel->weightedRepetition() && !carousel->queue());
  for (const std::string& line : fuzz::lines(fuzz::asText(data, size), kOperationLimit)) {
    if (line.empty()) continue;
    char operation = line[0];
    if (kOperations.find(operation) == std::string_view::npos) {
      operation = kOperations[static_cast<unsigned char>(operation) % kOperations.size()];
    }
    run(*carousel, added, operation, std::string_view(line).substr(1));
  }
  return 0;
}
