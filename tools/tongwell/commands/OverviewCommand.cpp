// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The overview report: what the library says about a user's setting, for people to read.
#include <tongwell/LanguageIdentifiers.h>
#include <tongwell/Negotiation.h>
#include <tongwell/TongwellExtensions.h>
#include <tongwell/Version.h>

#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

#include "Arguments.h"
#include "CommandHelpers.h"

namespace tongwell::tool {
namespace {

// A value as the report shows it: identifiers and names come from the user's
// arguments and settings, so their control characters are escaped and each
// stays on its line.
std::string shown(std::string_view value) { return escapedControlCharacters(value); }

// Escapes the elements one by one and puts ", " between them, so {"de", "fr"} gives "de, fr". An
// empty list gives "(none)", which keeps a heading in the report from standing before nothing.
std::string joined(const StringList& list) {
  if (list.empty()) return "(none)";
  std::string text;
  for (const auto& element : list) text += (text.empty() ? "" : ", ") + shown(element);
  return text;
}

// The region that the report describes: the one asked for, else the region of
// the first language, written or likely.
std::string reportRegion(const std::optional<std::string>& asked, const StringList& languages) {
  // A region that was asked for wins and is used as written, without a look at the languages.
  if (asked) return *asked;
  // This test must come before front(), which is undefined on an empty list.
  if (languages.empty()) return "US";
  // Likely subtags supply a region where the identifier has none: "de" becomes "de-Latn-DE" and
  // gives DE, while "de-AT" keeps its own AT.
  const Locale locale(addLikelySubtags(languages.front()));
  // An identifier that still has no region after that falls back to US, the same answer as for an
  // empty list.
  return locale.regionCode().value_or("US");
}

// Writes one line per language: the identifier, its name and, where there is one, an exemplar in
// brackets. With no languages just the heading appears.
void writeLanguages(std::ostream& out, const StringList& languages, const std::string& displayLanguage) {
  out << "Your languages, named in " << shown(displayLanguage) << ":\n";
  for (const auto& language : languages) {
    // The width holds for the next item only, so it is set again on each line. It pads and never
    // cuts: "de" gets 12 spaces, and an identifier longer than 14 pushes its name to the right.
    out << "  " << std::left << std::setw(14) << shown(language) << ' '
        << shown(TongwellExtensions::displayNameForLanguage(language, displayLanguage, 0)
                     .value_or("(no name)"));
    if (const auto exemplar = TongwellExtensions::exemplarForLanguage(language))
      out << "  [" << shown(*exemplar) << ']';
    out << '\n';
  }
}

// Writes the popular and minimum levels with one named language per line, then the full list on a
// single line of bare identifiers.
void writeRegion(std::ostream& out, const std::string& region, const std::string& displayLanguage) {
  out << "Languages of " << shown(region) << " ("
      << shown(TongwellExtensions::displayNameForRegion(region, displayLanguage, 0, false)
                   .value_or("unknown region"))
      << "):\n";
  // Pairs a threshold with its wording. The shares in the labels are plain text, so they must be
  // edited by hand if the library's thresholds change.
  const struct {
    RegionLanguageThreshold threshold;
    const char* label;
  } namedLevels[] = {{RegionLanguageThresholdPopular, "popular (share of at least 0.6)"},
                     {RegionLanguageThresholdMinimum, "minimum (share of at least 0.05)"}};
  for (const auto& level : namedLevels) {
    // No subdivision is passed, so the question is about the region as a whole.
    const auto languages = TongwellExtensions::languagesForRegion(region, std::nullopt, level.threshold, 0);
    out << "  " << level.label << ":\n";
    // An absent list and an empty one mean different things: the first says that the region is
    // unknown, the second that no language reaches this level.
    if (!languages) out << "    (the region is unknown)\n";
    if (languages && languages->empty()) out << "    (none)\n";
    // For an unknown region value_or gives an empty list, so the loop adds nothing after the
    // message above. The list it returns is a temporary, which the range-based loop keeps alive
    // until it ends.
    for (const auto& language : languages.value_or(StringList{})) {
      out << "    " << std::left << std::setw(12) << shown(language) << ' '
          << shown(TongwellExtensions::displayNameForLanguage(language, displayLanguage, 0)
                       .value_or("(no name)"))
          << '\n';
    }
  }
  // The full list can be long, hence the single line; joined() supplies "(none)" when it is empty.
  const auto all =
      TongwellExtensions::languagesForRegion(region, std::nullopt, RegionLanguageThresholdAll, 0);
  out << "  all: " << (all ? joined(*all) : "(the region is unknown)") << '\n';
}

std::string overview(const std::optional<StringList>& askedLanguages,
                     const std::optional<std::string>& askedRegion) {
  // Only an absent option falls back to the user's languages. A list that was given but is empty
  // stays empty and takes the defaults below.
  const StringList languages = askedLanguages ? *askedLanguages : userLanguages();
  // The first language also names everything else in the report, so a list that starts with "fr"
  // is described in French; an empty list is described in English.
  const std::string displayLanguage = languages.empty() ? "en" : languages.front();
  const std::string region = reportRegion(askedRegion, languages);

  std::ostringstream out;
  // One fixed decimal keeps a whole version number from losing its fraction: 2 is written as
  // "2.0".
  out << "Tongwell " << std::fixed << std::setprecision(1) << TongwellVersionNumber << " overview\n\n";
  writeLanguages(out, languages, displayLanguage);
  out << "\nDevice language: " << shown(TongwellExtensions::deviceLanguage()) << '\n';
  out << "Minimized list: " << joined(TongwellExtensions::minimizedLanguagesFromLanguages(languages))
      << "\n\n";
  writeRegion(out, region, displayLanguage);
  out << "\nWith related languages: "
      << joined(TongwellExtensions::languagesByAddingRelatedLanguagesToLanguages(languages)) << '\n';
  out << "Abbreviations: " << joined(TongwellExtensions::abbreviationsForLanguages(languages, false)) << '\n';
  return out.str();
}

// The last member marks the answer as a report, because it is one text of many lines meant for
// reading.
constexpr Command kCommands[] = {
    {"overview", "A readable report of the user's languages and region",
     [](CommandArguments& command) {
       auto languages = addListOption(command, "--languages", "Languages to report on instead of the user's");
       auto region =
           addRegionOption(command, "--region", "Region to report on instead of the first language's");
       // Both options are read when the action runs, and either may be absent; overview() then
       // fills the gap from the user's settings or from the first language.
       return Action{[=] { return Json(overview(languages->get(), region->get())); }};
     },
     Printing::Report},
};

}  // namespace

std::span<const Command> overviewCommands() { return kCommands; }

}  // namespace tongwell::tool
