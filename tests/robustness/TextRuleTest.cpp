// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Malformed identifiers through every operation that takes one. Text that
// the platform's rule refuses (spaces, empty subtags, characters outside the
// tag alphabet, broken keywords) never reaches ICU, so each operation gives
// its documented fallback rather than whatever ICU would make of the text.
#include <gtest/gtest.h>
#include <tongwell/TongwellExtensions.h>

#include <string>
#include <vector>

#include "identifiers/LikelySubtags.h"
#include "platform/IcuText.h"
#include "platform/Services.h"

namespace tongwell {
namespace {

// Each is malformed in one way.
const std::vector<std::string> kMalformed = {
    "en US",
    "EN US",
    " en",
    "en ",
    "en__US",
    "en--US",
    "en-",
    "-",
    "_",
    "en-_US",
    "e\tn",
    "en\nUS",
    "en@numbers=ar;b",
    "en@=arab",
    "en@numbers=a rab",
    "en.UTF-8",
    "en\xc3\xa9",
    "\xff\xfe",
    "en-toolongsubtag",
};

// The tests below rest on this one: if the rule admitted one of these texts, their fallbacks would
// no longer show that it was turned away.
TEST(TextRule, RefusesEachMalformedIdentifier) {
  for (const std::string& text : kMalformed) EXPECT_FALSE(platform::isIcuIdentifier(text)) << text;
}

// Shows where the rule's borders lie. An empty region is admitted before a variant, as in
// "ca_Latn__VALENCIA" and "de__1901", though "en__US" is refused. A keyword may have an empty
// value, as in "ar_EG@numbers=", but "en@=arab" with its empty key is refused. The language itself
// may be missing, as in "_US" and "@numbers=arab".
TEST(TextRule, AdmitsEveryFormTheLibraryWrites) {
  for (const char* text :
       {"en", "en-US", "en_US", "zh-Hant-TW", "zh_Hant_TW", "_US", "ca_Latn__VALENCIA", "de__1901",
        "en-US-u-nu-arab", "ar_EG@numbers=arab", "ar_EG@numbers=", "@numbers=arab",
        "de_DE@calendar=gregorian;collation=phonebook", "en-US-posix", "x-private"}) {
    EXPECT_TRUE(platform::isIcuIdentifier(text)) << text;
  }
}

// A Locale's two forms are handed to ICU as they are, so each must pass.
TEST(TextRule, AdmitsBothFormsOfEveryLocale) {
  for (const char* text :
       {"fr-v000001", "fr-1996", "de-CH-1996", "ca-ES-valencia", "ca-Latn-valencia", "und-v000001",
        "sl-rozaj-biske", "en_US_POSIX", "fr__V000001", "zh-Hant-v12345-u-ca-chinese", "und", "und-US",
        "en-US-u-rg-gbzzzz", "ja@calendar=japanese"}) {
    // The inputs mix hyphens, underscores, variants, extensions and keywords, because it is what
    // Locale makes of them that is checked, not the input itself.
    const Locale locale(text);
    EXPECT_TRUE(platform::isIcuIdentifier(locale.identifier())) << text << " " << locale.identifier();
    EXPECT_TRUE(platform::isIcuIdentifier(locale.languageIdentifier()))
        << text << " " << locale.languageIdentifier();
  }
}

// The fallbacks are of three kinds: the text unchanged, "root" for the parent, and std::nullopt
// where the answer would be a new fact about the text. A change to one operation must keep its own
// kind.
TEST(TextRule, IdentifierOperationsGiveTheirFallback) {
  for (const std::string& text : kMalformed) {
    SCOPED_TRACE(text);
    EXPECT_EQ(internal::addLikelySubtagsForLocaleIdentifier(text), text);
    EXPECT_EQ(internal::minimizeSubtagsForLocaleIdentifier(text), text);
    EXPECT_EQ(internal::parentLocaleIdentifierForIdentifier(text), "root");
    EXPECT_EQ(platform::services().canonicalLanguageIdentifier(text), std::nullopt);
    EXPECT_EQ(TongwellExtensions::exemplarForLanguage(text), std::nullopt);
    EXPECT_EQ(TongwellExtensions::scriptCodeFromLanguage(text), std::nullopt);
    EXPECT_EQ(TongwellExtensions::baseLanguageFromLanguage(text), text);
    // The region is not attached to text that cannot be parsed, so "en US" stays "en US" and gains
    // no "FR".
    EXPECT_EQ(TongwellExtensions::languageFromLanguage(text, "FR"), text);
  }
}

// The same texts serve as languages and as region codes, since both kinds of argument must be
// refused alike.
TEST(TextRule, RegionOperationsGiveTheirFallback) {
  for (const std::string& text : kMalformed) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(TongwellExtensions::regionsForLanguage(text, RegionLanguageThresholdAll).empty());
    EXPECT_EQ(TongwellExtensions::exemplarRegionForLanguage(text), std::nullopt);
    EXPECT_EQ(TongwellExtensions::containingContinentOfRegion(text), std::nullopt);
    EXPECT_EQ(TongwellExtensions::containingRegionOfRegion(text), std::nullopt);
    // An unusable region gives std::nullopt even with the widest threshold, whereas
    // regionsForLanguage above answers with an empty list.
    EXPECT_EQ(TongwellExtensions::languagesForRegion(text, std::nullopt, RegionLanguageThresholdAll,
                                                     RegionLanguageFilterNone),
              std::nullopt);
  }
}

// The name of a malformed text is that text, byte for byte, even for "\xff\xfe". It is not
// std::nullopt, which is the answer for an absent string.
TEST(TextRule, NamesGiveTheCallersStringBack) {
  for (const std::string& text : kMalformed) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(text, "en", DisplayNameContextListOrMenu), text);
    EXPECT_EQ(TongwellExtensions::displayNameForRegion(text, "en", DisplayNameContextListOrMenu, false),
              text);
  }
}

TEST(TextRule, LocaleOperationsReadAMalformedLocaleAsRoot) {
  for (const std::string& text : kMalformed) {
    SCOPED_TRACE(text);
    const Locale locale(text);
    // This holds for "en@numbers=ar;b" and "en@numbers=a rab" too: a broken keyword is not read in
    // part.
    EXPECT_EQ(TongwellExtensions::numberingSystem(locale), "latn");
    // "en US" therefore has no domains, although the well-formed "en_US" has "us".
    EXPECT_EQ(TongwellExtensions::countryCodeTopLevelDomainsUsingPunycode(locale, true), std::nullopt);
  }
}

}  // namespace
}  // namespace tongwell
