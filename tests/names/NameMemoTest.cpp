// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The engines' memo of ICU's names: queries that differ in any part get
// their own answers, asked again or not, and the memo stays within its
// bound.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "names/NamesEngine.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/LanguageChoices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

struct LanguageCase {
  std::string language;
  std::string displayLanguage;
  DisplayNameContext context;
  DisplayNameLength length;
  std::string expected;
};

TEST(NameMemoTest, QueriesThatDifferInAnyPartAreAnsweredApart) {
  const std::vector<LanguageCase> cases = {
      {"de", "fr", 0, DisplayNameLengthFull, "allemand"},
      {"de", "fr", DisplayNameContextListOrMenu, DisplayNameLengthFull, "Allemand"},
      {"en-US", "en-GB", 0, DisplayNameLengthFull, "English (United States)"},
      {"en-US", "en-GB", 0, DisplayNameLengthShort, "English (US)"},
      // The display language's bytes never run into the code's.
      {"de", std::string("fr\0x", 4), 0, DisplayNameLengthFull, "de"},
      {std::string("x\0de", 4), "fr", 0, DisplayNameLengthFull, std::string("x\0de", 4)},
      {"frde", "", 0, DisplayNameLengthFull, "frde"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const LanguageCase& c : cases) {
      EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(Locale(c.displayLanguage), c.language,
                                                               c.context, c.length),
                c.expected)
          << c.language << " in " << c.displayLanguage << ", round " << round;
    }
  }
  // The same text as a language, a region and a picker's entry.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("en-GB", "en", DisplayNameContextListOrMenu),
              "English (United Kingdom)");
    EXPECT_EQ(languageChoices(std::vector<std::string>{"en-GB"}, "en").front().name, "British English");
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("FR", "en", 0), "French");
    EXPECT_EQ(TongwellExtensions::displayNameForRegion("FR", "en", 0, false), "France");
  }
}

// Each thread finds its recent engines by the display language as written;
// names asked in many display languages, contexts and lengths at once, from
// several threads, are each the one asked for.
TEST(NameMemoTest, RecentEnginesAnswerEachThreadsOwnQuery) {
  struct NameCase {
    const char* code;
    const char* displayLanguage;
    DisplayNameContext context;
    bool region;
    bool isShort;
    const char* expected;
  };
  const std::vector<NameCase> cases = {
      {"de", "fr", 0, false, false, "allemand"},
      {"de", "fr", DisplayNameContextListOrMenu, false, false, "Allemand"},
      {"fr", "de", 0, false, false, "Französisch"},
      {"ja", "en", 0, false, false, "Japanese"},
      {"FR", "fr", 0, true, false, "France"},
      {"US", "en", 0, true, false, "United States"},
      {"US", "en", 0, true, true, "US"},
      {"DE", "ja", 0, true, false, "ドイツ"},
      {"419", "es", 0, true, false, "Latinoamérica"},
      {"TW", "zh-Hant", 0, true, false, "台灣"},
      {"ru", "ru", DisplayNameContextBeginningOfSentence, false, false, "Русский"},
      {"ru", "ru", DisplayNameContextMiddleOfSentence, false, false, "русский"},
  };
  const auto nameOf = [](const NameCase& c) {
    if (c.region)
      return TongwellExtensions::displayNameForRegion(c.code, c.displayLanguage, c.context, c.isShort);
    return TongwellExtensions::displayNameForLanguage(c.code, c.displayLanguage, c.context);
  };
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (size_t t = 0; t < failures.size(); ++t) {
    threads.emplace_back([&, t] {
      for (size_t i = 0; i < 50 * cases.size(); ++i) {
        // Each thread walks the cases with its own stride.
        const NameCase& c = cases[(i * (2 * t + 1)) % cases.size()];
        if (nameOf(c) != c.expected) ++failures[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(failures.size(), 0));
}

// Canonicalizes one made-up display language as a test chooses.
class PinnedCanonicalForms : public testing::PassThroughServices {
 public:
  std::string madeUpDisplayLanguage = "fr";
  std::optional<std::string> canonicalLanguageIdentifier(std::string_view identifier) const override {
    if (identifier == "qfz-x-reader") return madeUpDisplayLanguage;
    return PassThroughServices::canonicalLanguageIdentifier(identifier);
  }
};

// A display language that is not a supported identifier as written is
// normalized by the platform, whose answer no thread keeps.
TEST(NameMemoTest, APlatformNormalizedDisplayLanguageIsNormalizedOnEveryCall) {
  PinnedCanonicalForms platform;
  const testing::ScopedServices scoped(platform);
  for (int round = 0; round < 2; ++round) {
    platform.madeUpDisplayLanguage = "fr";
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("de", "qfz-x-reader", 0), "allemand");
    EXPECT_EQ(TongwellExtensions::displayNameForRegion("DE", "qfz-x-reader", 0, false), "Allemagne");
    platform.madeUpDisplayLanguage = "de";
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("de", "qfz-x-reader", 0), "Deutsch");
    EXPECT_EQ(TongwellExtensions::displayNameForRegion("DE", "qfz-x-reader", 0, false), "Deutschland");
  }
}

TEST(NameMemoTest, StaysWithinItsBound) {
  for (int i = 0; i < 6000; ++i) {
    const std::string code = "en-x-" + std::to_string(i);
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(code, "de", 0),
              "Englisch (Privatnutzung: " + std::to_string(i) + ")");
    if (i % 1000 == 0) {
      EXPECT_LE(internal::nameMemo().weight(), internal::kNameMemoBytes);
    }
  }
  EXPECT_LE(internal::nameMemo().weight(), internal::kNameMemoBytes);
  EXPECT_GT(internal::nameMemo().size(), 1000u);
}

}  // namespace
}  // namespace tongwell
