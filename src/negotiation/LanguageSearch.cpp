// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Finding languages by code or name. Every candidate's codes and names are
// folded once (case folded, accents removed) and kept: the codes, English
// names and endonyms for the process, the names in a display language for
// the last few display languages asked for, as a picker's search field asks
// again with every keystroke.
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <set>

#include "identifiers/Normalization.h"
#include "names/NamesEngine.h"
#include "negotiation/LanguageCodes.h"
#include "negotiation/PickerNames.h"
#include "platform/FindOrBuildCache.h"
#include "platform/Services.h"
#include "platform/SupplementalData.h"
#include "tongwell/LanguageChoices.h"

namespace tongwell {
namespace {

// The display languages whose names stay folded.
constexpr size_t kKeptDisplayLanguages = 8;

// The text without accents and in folded case, so that "Österreichisch"
// and "osterreichisch" compare equal.
icu::UnicodeString folded(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decomposition = icu::Normalizer2::getNFDInstance(status);
  const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
  if (U_FAILURE(status)) return icu::UnicodeString(source).foldCase();
  const icu::UnicodeString decomposed = decomposition->normalize(source, status);
  icu::UnicodeString result;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    i += U16_LENGTH(c);
    if (u_charType(c) != U_NON_SPACING_MARK) result.append(c);
  }
  return result.foldCase();
}

// The words of a folded name: its runs of letters and digits.
std::vector<icu::UnicodeString> wordsOf(const icu::UnicodeString& name) {
  std::vector<icu::UnicodeString> words;
  int32_t start = -1;
  for (int32_t i = 0; i <= name.length();) {
    const UChar32 c = i < name.length() ? name.char32At(i) : U' ';
    const bool inWord = u_isalnum(c);
    if (inWord && start < 0) start = i;
    if (!inWord && start >= 0) {
      words.emplace_back(name, start, i - start);
      start = -1;
    }
    i += i < name.length() ? U16_LENGTH(c) : 1;
  }
  return words;
}

struct FoldedName {
  icu::UnicodeString whole;
  std::vector<icu::UnicodeString> words;
};

struct Candidate {
  std::string code;
  std::string normalized;  // the code in the key form of the name tables
  std::vector<icu::UnicodeString> codes;
  std::vector<FoldedName> names;  // in English and in the language itself
  double speakers = 0;
};

void addName(std::vector<FoldedName>& names, const std::optional<std::string>& name) {
  if (!name) return;
  icu::UnicodeString whole = folded(*name);
  std::vector<icu::UnicodeString> words = wordsOf(whole);
  names.push_back({std::move(whole), std::move(words)});
}

// The ISO 639 languages and the supported languages, each once.
std::vector<Candidate> readCandidates() {
  std::set<std::string> codes;
  for (const std::string& code : platform::services().isoLanguageCodes()) codes.insert(code);
  for (const auto& entry : internal::languagesToExemplarStrings()) codes.emplace(entry.language);
  const internal::PickerNames english(std::string("en"));
  std::vector<Candidate> candidates;
  candidates.reserve(codes.size());
  for (const std::string& code : codes) {
    Candidate candidate;
    candidate.code = code;
    candidate.normalized = internal::normalizedLanguageIdentifierFromString(code).value_or(code);
    candidate.codes.push_back(folded(code));
    for (const std::string& alternate : internal::alternateLanguageCodes(code))
      candidate.codes.push_back(folded(alternate));
    // Named once for the process: the names memo need not keep them.
    addName(candidate.names, english.nameOfNormalized(candidate.normalized));
    addName(candidate.names, internal::endonymOfNormalized(candidate.normalized));
    const std::string language = platform::services().componentsFromIdentifier(code).language;
    candidate.speakers = platform::speakersOfLanguage(language);
    candidates.push_back(std::move(candidate));
  }
  return candidates;
}

const std::vector<Candidate>& candidates() {
  static const std::vector<Candidate> all = readCandidates();
  return all;
}

// The candidates' names in one display language, in the candidates' order.
using DisplayNames = std::vector<std::vector<FoldedName>>;

std::shared_ptr<const DisplayNames> readDisplayNames(const std::string& displayLanguage) {
  auto result = std::make_shared<DisplayNames>();
  const internal::PickerNames names(displayLanguage);
  for (const Candidate& candidate : candidates())
    addName(result->emplace_back(), names.nameOfNormalized(candidate.normalized));
  return result;
}

std::shared_ptr<const DisplayNames> displayNames(const std::string& displayLanguage) {
  using Kept =
      platform::FindOrBuildCache<std::string, DisplayNames, platform::StringHash, platform::StringEqual>;
  // Never destroyed: a thread may still search while the process exits.
  static Kept* const kept = new Kept(kKeptDisplayLanguages);
  return kept->findOrBuild(displayLanguage, [&] { return readDisplayNames(displayLanguage); });
}

// How well a name answers the query, 0 best; absent when it does not.
std::optional<int> nameRank(const FoldedName& name, const icu::UnicodeString& query) {
  if (name.whole == query) return 0;
  if (std::find(name.words.begin(), name.words.end(), query) != name.words.end()) return 1;
  if (name.whole.startsWith(query)) return 2;
  for (const icu::UnicodeString& word : name.words)
    if (word.startsWith(query)) return 3;
  return std::nullopt;
}

std::optional<int> candidateRank(const Candidate& candidate, const std::vector<FoldedName>& displayNames,
                                 const icu::UnicodeString& query) {
  if (std::find(candidate.codes.begin(), candidate.codes.end(), query) != candidate.codes.end()) return 0;
  std::optional<int> best;
  for (const auto* names : {&candidate.names, &displayNames})
    for (const FoldedName& name : *names)
      if (const std::optional<int> rank = nameRank(name, query); rank && (!best || *rank < *best))
        best = rank;
  return best;
}

icu::UnicodeString trimmed(icu::UnicodeString text) {
  text.trim();
  return text;
}

}  // namespace

std::vector<std::string> findLanguages(std::string_view query, std::string_view displayLanguage) noexcept {
  try {
    const icu::UnicodeString foldedQuery = trimmed(folded(query));
    const std::vector<icu::UnicodeString> queryWords = wordsOf(foldedQuery);
    if (queryWords.empty()) return {};
    const std::optional<std::string> display = internal::resolvedDisplayLanguage(displayLanguage);
    const std::shared_ptr<const DisplayNames> names = displayNames(display.value_or("en"));

    struct Found {
      int rank;
      const Candidate* candidate;
    };
    std::vector<Found> found;
    const std::vector<Candidate>& all = candidates();
    for (size_t i = 0; i < all.size(); ++i)
      if (const std::optional<int> rank = candidateRank(all[i], (*names)[i], foldedQuery))
        found.push_back({*rank, &all[i]});
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
      if (a.rank != b.rank) return a.rank < b.rank;
      if (a.candidate->speakers != b.candidate->speakers)
        return a.candidate->speakers > b.candidate->speakers;
      if (a.candidate->code.size() != b.candidate->code.size())
        return a.candidate->code.size() < b.candidate->code.size();
      return a.candidate->code < b.candidate->code;
    });
    std::vector<std::string> result;
    result.reserve(found.size());
    for (const Found& entry : found) result.push_back(entry.candidate->code);
    return result;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
