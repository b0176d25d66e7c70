// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The entries of a language picker: the names engine's Picker names, made
// unique within the list, in the order of the display language's collator.
#include "tongwell/LanguageChoices.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <unordered_set>

#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"
#include "names/NamesEngine.h"
#include "negotiation/PickerNames.h"
#include "platform/IcuI18n.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

// Builds picker entries in three steps that must run in this order: every distinct code gets its
// names, entries whose names collide are given a qualifier in brackets, and the list is sorted by
// the finished names. One PickerNames object serves all three, so names, qualifiers and sort order
// follow the same display language. An entry without a name shows its code instead and is flagged
// for it.
LanguageChoice choiceFor(const std::string& code, const internal::PickerNames& names) {
  const std::optional<std::string> name = names.name(code);
  return {code, name.value_or(code), internal::endonym(code).value_or(name.value_or(code)), !name};
}

// What tells apart entries that share a name: the region's name where their
// likely regions differ, else the script's name where their likely scripts
// differ, else the code itself.
std::string qualifier(const LanguageChoice& choice, const std::vector<const LanguageChoice*>& namesakes,
                      const internal::PickerNames& names) {
  // Likely subtags are filled in first, so that codes which leave out a region or script can still
  // be compared. A code that cannot be expanded is read as it stands and may lack either.
  const auto expanded = [](const std::string& code) {
    return platform::services().componentsFromIdentifier(
        internal::addLikelySubtagsForLocaleIdentifier(code).value_or(code));
  };
  const platform::Components own = expanded(choice.code);
  bool regionsDiffer = false;
  bool scriptsDiffer = false;
  for (const LanguageChoice* other : namesakes) {
    // Compared by address, so `choice` must be the very element that `namesakes` points to, not a
    // copy.
    if (other == &choice) continue;
    const platform::Components theirs = expanded(other->code);
    regionsDiffer = regionsDiffer || theirs.region != own.region;
    scriptsDiffer = scriptsDiffer || theirs.script != own.script;
  }
  std::optional<std::string> name;
  // A region that differs but has no name leads straight to the code; the script is tried just
  // when the region branch is not taken.
  if (regionsDiffer && own.region)
    name = names.regionName(*own.region);
  else if (scriptsDiffer && own.script)
    name = names.scriptName(*own.script);
  return name.value_or(choice.code);
}

// Gives every entry whose name another entry shares a qualified name, then
// the code to those that still share one.
void makeNamesUnique(std::vector<LanguageChoice>& choices, const internal::PickerNames& names) {
  // With codes a, b and c all named N and qualifiers Q, Q and R, the first pass gives N (Q), N (Q)
  // and N (R). The second then touches the first two alone: N (Q) (a) and N (Q) (b).
  for (int pass = 0; pass < 2; ++pass) {
    std::map<std::string, std::vector<const LanguageChoice*>> byName;
    // The pointers stay valid because the passes rename entries but never add, remove or move
    // them.
    for (const LanguageChoice& choice : choices) byName[choice.name].push_back(&choice);
    std::vector<std::pair<LanguageChoice*, std::string>> renamed;
    for (LanguageChoice& choice : choices) {
      const std::vector<const LanguageChoice*>& namesakes = byName[choice.name];
      if (namesakes.size() < 2) continue;
      const std::string extra = pass == 0 ? qualifier(choice, namesakes, names) : choice.code;
      renamed.emplace_back(&choice, choice.name + " (" + extra + ")");
    }
    if (renamed.empty()) return;
    // Applied after the loop, so the grouping by old names holds for the whole pass.
    for (auto& [choice, name] : renamed) choice->name = std::move(name);
  }
}

void sortByCollation(std::vector<LanguageChoice>& choices, const icu::Locale& locale) {
  const platform::IcuI18n& i18n = platform::icuI18n();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCollator, decltype(i18n.ucol_close)> collator(i18n.ucol_open(locale.getName(), &status),
                                                                 i18n.ucol_close);
  // Without a collator the names are ordered by their UTF-8 bytes, which puts an initial "Ö" after
  // "z".
  if (U_FAILURE(status) || !collator) {
    std::sort(choices.begin(), choices.end(),
              [](const LanguageChoice& a, const LanguageChoice& b) { return a.name < b.name; });
    return;
  }
  std::stable_sort(choices.begin(), choices.end(), [&](const LanguageChoice& a, const LanguageChoice& b) {
    // Fresh for each comparison, since ICU functions do nothing when handed a status that already
    // failed.
    UErrorCode compareStatus = U_ZERO_ERROR;
    const UCollationResult order =
        i18n.ucol_strcollUTF8(collator.get(), a.name.data(), static_cast<int32_t>(a.name.size()),
                              b.name.data(), static_cast<int32_t>(b.name.size()), &compareStatus);
    // Different names can collate as equal; the code then decides, so the result does not depend
    // on the input order.
    return order == UCOL_EQUAL ? a.code < b.code : order == UCOL_LESS;
  });
}

}  // namespace

std::vector<LanguageChoice> languageChoices(std::span<const std::string> languages,
                                            std::string_view displayLanguage) noexcept {
  try {
    const internal::PickerNames names(internal::resolvedDisplayLanguage(displayLanguage));
    std::vector<LanguageChoice> choices;
    // Views into the caller's strings, which outlive the set. Codes are compared byte for byte, so
    // "zh-TW" and "zh_TW" would both be kept.
    std::unordered_set<std::string_view> seen;
    for (const std::string& code : languages)
      if (seen.insert(code).second) choices.push_back(choiceFor(code, names));
    makeNamesUnique(choices, names);
    sortByCollation(choices, names.locale());
    return choices;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::vector<LanguageChoice> languageChoices(std::string_view displayLanguage) noexcept {
  try {
    std::vector<std::string> supported;
    for (const auto& entry : internal::languagesToExemplarStrings()) supported.emplace_back(entry.language());
    // The other overload resolves the display language and handles its own allocation failures.
    return languageChoices(supported, displayLanguage);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tongwell
