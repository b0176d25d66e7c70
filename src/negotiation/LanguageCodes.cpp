// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include "negotiation/LanguageCodes.h"

#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/IcuText.h"

namespace tongwell::internal {
namespace {

// Finds the other codes of a language by turning ICU's alias data around: ICU maps an old code to
// its replacement, and the tables here map the replacement to its old codes. They are read once,
// on first use, and shared unchanged by both lookups. If the data cannot be opened the tables stay
// empty, which leaves the three-letter code from ICU's locale functions as the sole answer.
struct BundleCloser {
  void operator()(UResourceBundle* bundle) const { ures_close(bundle); }
};
using BundlePtr = std::unique_ptr<UResourceBundle, BundleCloser>;

using AliasTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// The codes that ICU's alias data replaces, by replacement.
struct Aliases {
  AliasTable threeLetter;  // replaced by a bare language
  AliasTable twoLetter;    // replaced by any identifier, written with hyphens
};

// metadata/alias/language: one table per deprecated or alternative code
// whose "replacement" names the code to use.
Aliases readAliases() {
  Aliases result;
  UErrorCode status = U_ZERO_ERROR;
  BundlePtr metadata(ures_openDirect(nullptr, "metadata", &status));
  BundlePtr alias(ures_getByKey(metadata.get(), "alias", nullptr, &status));
  BundlePtr languages(ures_getByKey(alias.get(), "language", nullptr, &status));
  // One check covers all three calls, because ICU functions return at once when the status has
  // already failed.
  if (U_FAILURE(status)) return result;
  const int32_t size = ures_getSize(languages.get());
  for (int32_t i = 0; i < size; ++i) {
    // Each entry has its own status, so an unreadable one is skipped without ending the loop.
    UErrorCode entryStatus = U_ZERO_ERROR;
    BundlePtr entry(ures_getByIndex(languages.get(), i, nullptr, &entryStatus));
    BundlePtr replacement(ures_getByKey(entry.get(), "replacement", nullptr, &entryStatus));
    int32_t length = 0;
    const UChar* text = ures_getString(replacement.get(), &length, &entryStatus);
    if (U_FAILURE(entryStatus)) continue;
    const std::string key = ures_getKey(entry.get());
    std::string target;
    icu::UnicodeString(text, length).toUTF8String(target);
    // An empty target would otherwise pass for a bare language, as all_of is true of an empty
    // range.
    if (target.empty()) continue;
    // Tested on the text as ICU writes it: "sr_Latn" is not bare, so a three-letter key for it is
    // dropped, while the two-letter key "sh" is filed under "sr-Latn".
    const bool bare = std::all_of(target.begin(), target.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (key.size() == 3 && bare) result.threeLetter[target].push_back(key);
    if (key.size() == 2) {
      std::replace(target.begin(), target.end(), '_', '-');
      result.twoLetter[target].push_back(key);
    }
  }
  return result;
}

const Aliases& aliases() {
  // Initialised once even when several threads arrive together. Empty tables from a failed read
  // are kept too, with no second attempt.
  static const Aliases all = readAliases();
  return all;
}

}  // namespace

std::vector<std::string> alternateLanguageCodes(std::string_view language) {
  const AliasTable& threeLetter = aliases().threeLetter;
  std::vector<std::string> codes;
  if (!platform::isIcuCode(language)) return codes;
  const std::string code(language);
  const std::string threeLetters = uloc_getISO3Language(code.c_str());
  // A code that is its own three-letter form is not listed as an alternate of itself.
  if (!threeLetters.empty() && threeLetters != code) codes.push_back(threeLetters);
  // The aliases may repeat the code already added: with "deu" in place, aliases "deu" and "ger"
  // add just "ger".
  if (auto found = threeLetter.find(code); found != threeLetter.end())
    for (const std::string& alias : found->second)
      if (std::find(codes.begin(), codes.end(), alias) == codes.end()) codes.push_back(alias);
  return codes;
}

std::vector<std::string> replacedTwoLetterCodes(std::string_view identifier) {
  const AliasTable& twoLetter = aliases().twoLetter;
  // The match is exact, so the identifier needs hyphens and the usual case: "sr_Latn" finds
  // nothing.
  const auto found = twoLetter.find(identifier);
  return found == twoLetter.end() ? std::vector<std::string>{} : found->second;
}

}  // namespace tongwell::internal
