// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The answers the C, Go and Rust consumers (examples/) must print, from the
// C++ API: the same calls, the same line format.
#include <tongwell/tongwell.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

using tongwell::TongwellExtensions;

namespace {

// Writes one line, the call's name, a tab and the value. Absent prints as "(null)", while an empty
// string leaves nothing after the tab.
void text(const char* call, const std::optional<std::string>& value) {
  std::cout << call << '\t' << value.value_or("(null)") << '\n';
}

// Entries are joined by commas without spaces, so {"de", "fr"} prints as de,fr. Absent prints as
// "(absent)" and an empty list as nothing, which keeps the two apart in the output.
void list(const char* call, const std::optional<std::vector<std::string>>& value) {
  std::cout << call << '\t';
  if (!value) std::cout << "(absent)";
  // The test of value in the loop condition keeps an absent list from being dereferenced.
  for (size_t i = 0; value && i < value->size(); ++i) std::cout << (i > 0 ? "," : "") << (*value)[i];
  std::cout << '\n';
}

// Four fields joined by commas: language, preference, index and the name of the match kind. A
// missing preference prints as "(null)" and a missing index as -1, the forms the C interface uses.
void negotiation(const char* call, const tongwell::Negotiation& value) {
  std::cout << call << '\t' << value.language << ',' << value.preference.value_or("(null)") << ','
            << (value.preferenceIndex ? static_cast<long>(*value.preferenceIndex) : -1L) << ','
            << tongwell::matchKindName(value.kind) << '\n';
}

}  // namespace

// The order of the calls is the order of the output lines, so a call added, moved or renamed here
// has to change in the consumers as well.
int main() {
  const std::vector<std::string> available{"en-GB", "fr-FR", "de"};
  const std::vector<std::string> preferred{"fr-CA", "en-US"};
  const tongwell::LanguageMatcher matcher(available);
  tongwell::NegotiationOptions options;
  // Only the default language is set; the minimum keeps its initial value in both negotiations
  // below.
  options.defaultLanguage = "en-GB";

  text("display_name_for_language",
       TongwellExtensions::displayNameForLanguage("cmn-TW", "en", tongwell::DisplayNameContextListOrMenu));
  text("display_name_for_region",
       TongwellExtensions::displayNameForRegion("DE", "fr", tongwell::DisplayNameContextListOrMenu, false));
  text("normalize_language", tongwell::normalizedLanguageIdentifier("zh_Hant_TW"));
  text("add_likely_subtags", tongwell::addLikelySubtags("zh-TW"));
  text("base_language_from_language", TongwellExtensions::baseLanguageFromLanguage("zh-TW"));
  list("matched_languages", TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, preferred));
  list("languages_for_region",
       TongwellExtensions::languagesForRegion("CH", std::nullopt, tongwell::RegionLanguageThresholdMinimum,
                                              tongwell::RegionLanguageFilterNone));
  // An absent region is passed on purpose, to cover the "(absent)" form.
  list("languages_for_region_absent", TongwellExtensions::languagesForRegion(
                                          std::nullopt, std::nullopt, tongwell::RegionLanguageThresholdAll,
                                          tongwell::RegionLanguageFilterNone));
  std::vector<std::string> ranges;
  // Only the range texts are printed, in the order the parser returns them; the weights are left
  // out.
  for (const auto& range : tongwell::parseAcceptLanguage("de;q=0.5, fr-CH, en;q=0.9"))
    ranges.push_back(range.range);
  list("parse_accept_language", ranges);
  list("fallback_chain", tongwell::fallbackChain("pt-AO"));
  list("matcher_matched_languages", matcher.matchedLanguages(preferred));
  negotiation("matcher_negotiate", tongwell::negotiateLanguage(available, "it, fr-CH;q=0.8", options));
  // The available list has no Japanese entry, so this header exercises the default language.
  negotiation("matcher_negotiate_default", tongwell::negotiateLanguage(available, "ja", options));
  std::cout << "version\t" << TONGWELL_PROJECT_VERSION << '\n';
  return 0;
}
