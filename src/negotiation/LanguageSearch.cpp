// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Finding languages by code or name. Every candidate's codes and names are
// folded once (case folded, accents removed) and kept: the codes, English
// names and endonyms for the process, the names in a display language for
// the last few display languages asked for, as a picker's search field asks
// again with every keystroke. A query written as the library names a
// language with a region or script ("Deutsch (Österreich)") is read by its
// parts and checked against that name.
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string_view>

#include "identifiers/Normalization.h"
#include "names/LanguageDisplayNames.h"
#include "names/NamesEngine.h"
#include "negotiation/LanguageCodes.h"
#include "negotiation/PickerNames.h"
#include "platform/FindOrBuildCache.h"
#include "platform/IcuText.h"
#include "platform/Services.h"
#include "platform/SupplementalData.h"
#include "tongwell/LanguageChoices.h"

namespace tongwell {
namespace {

// The display languages whose names stay folded.
constexpr size_t kKeptDisplayLanguages = 8;

// The languages whose region and script names stay folded.
constexpr size_t kKeptSubtagLanguages = 8;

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

// The names of a candidate's deprecated two-letter codes, which ICU still
// names as ISO 639 does ("tl", Tagalog, for "fil", Filipino), unless it
// has the same name already.
void addDeprecatedCodeNames(std::vector<FoldedName>& names, const internal::PickerNames& namer,
                            const std::string& normalized) {
  for (const std::string& code : internal::replacedTwoLetterCodes(normalized)) {
    const std::optional<std::string> name = namer.nameOfNormalized(code);
    if (!name) continue;
    const icu::UnicodeString whole = folded(*name);
    if (std::none_of(names.begin(), names.end(),
                     [&](const FoldedName& known) { return known.whole == whole; }))
      addName(names, name);
  }
}

// The ISO 639 languages and the supported languages, each once.
std::vector<Candidate> readCandidates() {
  std::set<std::string> codes;
  for (const std::string& code : platform::services().isoLanguageCodes()) codes.insert(code);
  for (const auto& entry : internal::languagesToExemplarStrings()) codes.emplace(entry.language());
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
    addDeprecatedCodeNames(candidate.names, english, candidate.normalized);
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
  for (const Candidate& candidate : candidates()) {
    std::vector<FoldedName>& named = result->emplace_back();
    addName(named, names.nameOfNormalized(candidate.normalized));
    addDeprecatedCodeNames(named, names, candidate.normalized);
  }
  return result;
}

// What `read` gives for a language, from the last `kKept` languages asked for.
template <auto read, size_t kKept>
auto keptForLanguage(const std::string& language) {
  using Value = typename decltype(read(language))::element_type;
  using Kept = platform::FindOrBuildCache<std::string, Value, platform::StringHash, platform::StringEqual>;
  // Never destroyed: a thread may still search while the process exits.
  static Kept* const kept = new Kept(kKept);
  return kept->findOrBuild(language, [&] { return read(language); });
}

std::shared_ptr<const DisplayNames> displayNames(const std::string& displayLanguage) {
  return keptForLanguage<readDisplayNames, kKeptDisplayLanguages>(displayLanguage);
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

// A query read as a code: its folded text and, for one that is an
// identifier, its normalized form, so that a deprecated code finds the
// current one ("tl" finds "fil", "iw" "he") and "zh_tw" finds "zh-TW".
struct CodeQuery {
  icu::UnicodeString folded;
  std::optional<std::string> normalized;
};

CodeQuery codeQuery(const icu::UnicodeString& foldedQuery) {
  CodeQuery query{foldedQuery, std::nullopt};
  std::string text;
  foldedQuery.toUTF8String(text);
  if (platform::isIcuIdentifier(text))
    query.normalized = internal::normalizedLanguageIdentifierFromString(text);
  return query;
}

std::optional<int> candidateRank(const Candidate& candidate, const std::vector<FoldedName>& displayNames,
                                 const CodeQuery& code) {
  const icu::UnicodeString& query = code.folded;
  if (code.normalized == candidate.normalized) return 0;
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

// ---- "Language (Region)" -----------------------------------------------------

// A folded query split as the library writes a language with a region or
// script: "deutsch (osterreich)", "chinese (traditional, taiwan)", and with
// the full-width brackets and commas of Chinese and Japanese names.
struct QualifiedQuery {
  icu::UnicodeString language;
  std::vector<icu::UnicodeString> qualifiers;
};

constexpr std::u16string_view kOpeningBrackets = u"(\uFF08";
constexpr std::u16string_view kClosingBrackets = u")\uFF09";
constexpr std::u16string_view kQualifierSeparators = u",\uFF0C\u3001";

bool isOneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

std::optional<QualifiedQuery> qualifiedQuery(const icu::UnicodeString& query) {
  if (query.isEmpty() || !isOneOf(query.charAt(query.length() - 1), kClosingBrackets)) return std::nullopt;
  int32_t open = query.length() - 1;
  while (open > 0 && !isOneOf(query.charAt(open), kOpeningBrackets)) --open;
  if (open <= 0) return std::nullopt;
  QualifiedQuery parts{trimmed(icu::UnicodeString(query, 0, open)), {}};
  int32_t start = open + 1;
  for (int32_t i = start; i < query.length(); ++i) {
    if (i + 1 < query.length() && !isOneOf(query.charAt(i), kQualifierSeparators)) continue;
    parts.qualifiers.push_back(trimmed(icu::UnicodeString(query, start, i - start)));
    start = i + 1;
  }
  const auto empty = [](const icu::UnicodeString& part) { return part.isEmpty(); };
  if (parts.language.isEmpty() || std::any_of(parts.qualifiers.begin(), parts.qualifiers.end(), empty))
    return std::nullopt;
  return parts;
}

// The region and script codes that a qualifier may name: ISO's regions and
// the regions and scripts of the candidates ("419", "Hant").
struct SubtagCodes {
  std::set<std::string> regions;
  std::set<std::string> scripts;
};

SubtagCodes readSubtagCodes() {
  SubtagCodes codes;
  for (const std::string& region : platform::services().isoRegionCodes()) codes.regions.insert(region);
  for (const Candidate& candidate : candidates()) {
    const platform::Components components = platform::services().componentsFromIdentifier(candidate.code);
    if (components.region) codes.regions.insert(*components.region);
    if (components.script) codes.scripts.insert(*components.script);
  }
  return codes;
}

const SubtagCodes& subtagCodes() {
  static const SubtagCodes codes = readSubtagCodes();
  return codes;
}

// The codes of the regions and scripts by their folded names in one language.
struct SubtagNames {
  std::map<icu::UnicodeString, std::string> regions;
  std::map<icu::UnicodeString, std::string> scripts;
};

std::shared_ptr<const SubtagNames> readSubtagNames(const std::string& language) {
  auto result = std::make_shared<SubtagNames>();
  const internal::PickerNames names(language);
  for (const std::string& region : subtagCodes().regions)
    if (const std::optional<std::string> name = names.regionName(region))
      result->regions.emplace(folded(*name), region);
  for (const std::string& script : subtagCodes().scripts)
    if (const std::optional<std::string> name = names.scriptName(script))
      result->scripts.emplace(folded(*name), script);
  return result;
}

std::shared_ptr<const SubtagNames> subtagNames(const std::string& language) {
  return keptForLanguage<readSubtagNames, kKeptSubtagLanguages>(language);
}

// `language` with the script and the region that the qualifiers name in
// one language ("de" and "osterreich" give "de-AT"); absent when a
// qualifier names neither or a second of its kind.
std::optional<std::string> qualifiedIdentifier(const std::string& language,
                                               const std::vector<icu::UnicodeString>& qualifiers,
                                               const SubtagNames& names) {
  std::optional<std::string> script;
  std::optional<std::string> region;
  for (const icu::UnicodeString& qualifier : qualifiers) {
    if (auto found = names.regions.find(qualifier); found != names.regions.end() && !region)
      region = found->second;
    else if (auto named = names.scripts.find(qualifier); named != names.scripts.end() && !script)
      script = named->second;
    else
      return std::nullopt;
  }
  return language + (script ? "-" + *script : "") + (region ? "-" + *region : "");
}

bool hasWholeName(const std::vector<FoldedName>& names, const icu::UnicodeString& query) {
  return std::any_of(names.begin(), names.end(), [&](const FoldedName& name) { return name.whole == query; });
}

// How the search writes an identifier it composed: as the candidate that
// normalizes alike where there is one ("zh-TW" as "zh-Hant-TW").
std::string candidateCode(const std::string& identifier, const std::string& normalized) {
  for (const Candidate& candidate : candidates())
    if (candidate.normalized == normalized) return candidate.code;
  return identifier;
}

// The identifiers whose library name, in the display language, in English or
// in the language itself, is the query ("English (Canada)" is "en-CA").
std::vector<std::string> qualifiedMatches(const QualifiedQuery& query,
                                          const std::vector<icu::UnicodeString>& queryWords,
                                          const DisplayNames& displayNames, const std::string& display) {
  std::vector<std::string> matches;
  const std::vector<Candidate>& all = candidates();
  for (size_t i = 0; i < all.size(); ++i) {
    const Candidate& candidate = all[i];
    if (candidate.code.find('-') != std::string::npos) continue;
    if (!hasWholeName(candidate.names, query.language) && !hasWholeName(displayNames[i], query.language))
      continue;
    for (const std::string& nameLanguage : {display, std::string("en"), candidate.normalized}) {
      const std::optional<std::string> identifier =
          qualifiedIdentifier(candidate.code, query.qualifiers, *subtagNames(nameLanguage));
      if (!identifier) continue;
      const std::string normalized =
          internal::normalizedLanguageIdentifierFromString(*identifier).value_or("");
      const std::optional<std::string> name = internal::displayNameForNormalizedLanguage(
          normalized, DisplayNameContextListOrMenu, nameLanguage, DisplayNameLengthFull);
      if (!name || wordsOf(folded(*name)) != queryWords) continue;
      std::string code = candidateCode(*identifier, normalized);
      if (std::find(matches.begin(), matches.end(), code) == matches.end())
        matches.push_back(std::move(code));
      break;
    }
  }
  return matches;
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
    const CodeQuery code = codeQuery(foldedQuery);
    for (size_t i = 0; i < all.size(); ++i)
      if (const std::optional<int> rank = candidateRank(all[i], (*names)[i], code))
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
    if (const std::optional<QualifiedQuery> qualified = qualifiedQuery(foldedQuery))
      result = qualifiedMatches(*qualified, queryWords, *names, display.value_or("en"));
    const size_t qualifiedCount = result.size();
    result.reserve(qualifiedCount + found.size());
    for (const Found& entry : found)
      if (std::find(result.begin(), result.begin() + qualifiedCount, entry.candidate->code) ==
          result.begin() + qualifiedCount)
        result.push_back(entry.candidate->code);
    return result;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
