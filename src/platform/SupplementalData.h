// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// CLDR supplemental data as ICU ships it (the "supplementalData" bundle),
// read once into immutable process-wide tables: population shares by region,
// parent locales and the primary scripts of languages.
#ifndef TONGWELL_PLATFORM_SUPPLEMENTALDATA_H_
#define TONGWELL_PLATFORM_SUPPLEMENTALDATA_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tongwell::platform {

// A code ("de", "DE") and the share of the population it stands for.
using Share = std::pair<std::string, double>;

// The languages of a region ("DE"), largest share first; absent when CLDR
// has no population data for the region.
const std::vector<Share>* languageSharesOfRegion(std::string_view region);

// The regions of a language in ICU form ("de", "zh_Hant"), largest share
// first; absent when CLDR names no region for it.
const std::vector<Share>* regionSharesOfLanguage(std::string_view language);

// The number of people CLDR estimates use `language` ("de"), over every
// region and every script of it; 0 when CLDR has no figures for it.
double speakersOfLanguage(std::string_view language);

// The CLDR parent of an ICU identifier ("en_AU" -> "en_001", "nb" -> "no");
// absent when CLDR leaves it to truncation.
std::optional<std::string> cldrParentLocale(std::string_view identifier);

// The primary scripts CLDR lists for a language ("en" -> {"Latn"}); empty
// when the language has no entry.
const std::vector<std::string>& primaryScripts(std::string_view language);

}  // namespace tongwell::platform

#endif  // TONGWELL_PLATFORM_SUPPLEMENTALDATA_H_
