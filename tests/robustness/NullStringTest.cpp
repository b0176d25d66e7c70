// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A null `const char*` passed for a string argument means absent: every
// operation answers as for std::nullopt instead of reading the pointer.
#include <gtest/gtest.h>
#include <tongwell/TongwellExtensions.h>

namespace tongwell {
namespace {

// Typed as a pointer, unlike a bare nullptr, so that the calls below take the conversion from
// `const char*`.
const char* const kNull = nullptr;

TEST(NullString, ClassLevelOperationsTreatItAsAbsent) {
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(kNull, "en", DisplayNameContextListOrMenu),
            std::nullopt);
  // Compared with the same call on std::nullopt rather than with a fixed name, since the language
  // used in its absence is not this test's concern.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("fr", kNull, DisplayNameContextListOrMenu),
            TongwellExtensions::displayNameForLanguage("fr", std::nullopt, DisplayNameContextListOrMenu));
  EXPECT_EQ(TongwellExtensions::displayNameForRegion(kNull, "en", DisplayNameContextListOrMenu, false),
            std::nullopt);
  EXPECT_EQ(TongwellExtensions::exemplarForLanguage(kNull), std::nullopt);
  EXPECT_EQ(TongwellExtensions::baseLanguageFromLanguage(kNull), std::nullopt);
  // Without a region to put in, the identifier comes back with the one it had.
  EXPECT_EQ(TongwellExtensions::languageFromLanguage("en-GB", kNull), "en-GB");
  EXPECT_EQ(TongwellExtensions::languagesForRegion("IN", kNull, RegionLanguageThresholdPopular,
                                                   RegionLanguageFilterNone),
            TongwellExtensions::languagesForRegion("IN", std::nullopt, RegionLanguageThresholdPopular,
                                                   RegionLanguageFilterNone));
  // The absent value here is an empty list, not std::nullopt.
  EXPECT_TRUE(TongwellExtensions::spokenLanguagesForLanguage(kNull).empty());
}

TEST(NullString, LocaleLevelOperationsTreatItAsAbsent) {
  const Locale french("fr_FR");
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(french, kNull, "en", DisplayNameContextListOrMenu),
            std::nullopt);
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(french, kNull, DisplayNameContextListOrMenu),
            std::nullopt);
  EXPECT_EQ(TongwellExtensions::localizedStringForRegion(french, kNull, DisplayNameContextListOrMenu, false),
            std::nullopt);
  // An absent numbering system need not mean an absent answer, so the two calls are only required
  // to agree.
  EXPECT_EQ(TongwellExtensions::localizedStringForNumberingSystem(french, kNull, false),
            TongwellExtensions::localizedStringForNumberingSystem(french, std::nullopt, false));
}

// Guards the other conversions against the handling of null: a literal, a string, an optional that
// holds a value and a view must each still be read as "fr".
TEST(NullString, EveryOtherFormStillConverts) {
  const std::string owned = "fr";
  const std::optional<std::string> optional = "fr";
  // Points into `owned`, which has to outlive it and the arguments made from it.
  const std::string_view view = owned;
  for (const StringArg& argument :
       {StringArg("fr"), StringArg(owned), StringArg(optional), StringArg(view)}) {
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(argument, "en", DisplayNameContextListOrMenu),
              "French");
  }
}

}  // namespace
}  // namespace tongwell
