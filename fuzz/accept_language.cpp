// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Accept-Language headers taken as they come: the parsed ranges keep the
// documented bounds and order, and negotiating with the header serves an
// available language or the default. The first byte's low bit also
// negotiates (a matcher query per range, so only some inputs pay for it),
// its next bit walks the fallback chain of every range, and the bit after
// makes picker entries of the ranges and searches for the header's text as
// a search field would.
#include <tongwell/LanguageChoices.h>
#include <tongwell/Negotiation.h>

#include <algorithm>

#include "FuzzSupport.h"

namespace {

using namespace tongwell;

bool isRangeText(const std::string& range) {
  if (range == "*") return true;
  if (range.empty() || range.front() == '-' || range.back() == '-') return false;
  return std::all_of(range.begin(), range.end(), [](char c) {
    return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

void checkRanges(const std::vector<LanguageRange>& ranges) {
  TONGWELL_FUZZ_CHECK(ranges.size() <= kAcceptLanguageMaxRanges);
  for (size_t i = 0; i < ranges.size(); ++i) {
    TONGWELL_FUZZ_CHECK(isRangeText(ranges[i].range));
    TONGWELL_FUZZ_CHECK(ranges[i].weight > 0 && ranges[i].weight <= 1);
    if (i > 0) TONGWELL_FUZZ_CHECK(ranges[i - 1].weight >= ranges[i].weight);
  }
}

void checkNegotiation(std::string_view header, const std::vector<LanguageRange>& ranges) {
  static const std::vector<std::string> available{"en", "fr-CH", "zh-Hant", "sr-Latn", "no"};
  const Negotiation negotiation = negotiateLanguage(available, header, {"de", MatchKind::Related});
  TONGWELL_FUZZ_CHECK(negotiation.preference.has_value() == negotiation.preferenceIndex.has_value());
  if (negotiation.preferenceIndex) {
    TONGWELL_FUZZ_CHECK(*negotiation.preferenceIndex < ranges.size());
    TONGWELL_FUZZ_CHECK(ranges[*negotiation.preferenceIndex].range == *negotiation.preference);
  }
  if (negotiation.kind == MatchKind::Default)
    TONGWELL_FUZZ_CHECK(negotiation.language == "de");
  else
    TONGWELL_FUZZ_CHECK(fuzz::contains(available, negotiation.language));
}

void checkFallbackChains(const std::vector<LanguageRange>& ranges) {
  for (const LanguageRange& range : ranges) {
    const std::vector<std::string> chain = fallbackChain(range.range);
    TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(chain));
    for (const std::string& link : chain) TONGWELL_FUZZ_CHECK(link != "root" && !link.empty());
  }
}

void checkPicker(std::string_view text, const std::vector<LanguageRange>& ranges) {
  std::vector<std::string> languages;
  for (const LanguageRange& range : ranges) languages.push_back(range.range);
  const std::vector<LanguageChoice> choices = languageChoices(languages, "de");
  TONGWELL_FUZZ_CHECK(choices.size() <= languages.size());
  std::vector<std::string> names;
  for (const LanguageChoice& choice : choices) {
    TONGWELL_FUZZ_CHECK(fuzz::contains(languages, choice.code));
    TONGWELL_FUZZ_CHECK(!choice.name.empty());
    names.push_back(choice.name);
  }
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(names));
  TONGWELL_FUZZ_CHECK(!fuzz::hasDuplicates(findLanguages(text, "fr")));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Selector selector(data, size);
  const std::string_view header = fuzz::asText(data, size);
  const std::vector<LanguageRange> ranges = parseAcceptLanguage(header);
  checkRanges(ranges);
  if (selector.flag(0)) checkNegotiation(header, ranges);
  if (selector.flag(1)) checkFallbackChains(ranges);
  if (selector.flag(2)) checkPicker(header, ranges);
  return 0;
}
