// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <unicode/uldnames.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "names/LanguageDisplayNames.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

using internal::displayNameForLanguage;
using internal::displayNameForNormalizedLanguage;
using internal::icuDisplayNameForLanguage;

// Pins the device's capabilities and the host's localizations; the matcher
// stays real unless a test pins its answer too.
class FakePlatform : public testing::PassThroughServices {
 public:
  // Tests may flip this while the platform is installed, since the override reads it anew on each
  // query.
  bool marigold = false;
  std::vector<std::string> localizations{"en"};
  // Unset leaves the real matcher in charge. An empty list is a pinned answer too and means that
  // nothing matched.
  std::optional<std::vector<std::string>> matcherAnswer;
  mutable int capabilityQueries = 0;

  bool fixedDeviceCapability(std::string_view name) const override {
    // Counted before the name is compared, so a query for another capability would also show up in
    // the totals that tests check.
    ++capabilityQueries;
    return name == "marigold" && marigold;
  }
  std::vector<std::string> mainBundlePreferredLocalizations() const override { return localizations; }
  std::vector<std::string> preferredLocalizations(
      const std::vector<std::string>& available, const std::vector<std::string>& preferences) const override {
    // This asks whether an answer was pinned, not whether it has entries, so a pinned empty list
    // is returned rather than passed to the real matcher.
    if (matcherAnswer) return *matcherAnswer;
    return PassThroughServices::preferredLocalizations(available, preferences);
  }
};

class LanguageDisplayNamesTest : public ::testing::Test {
 protected:
  // Must stay declared before scoped_: members are built in this order and destroyed in reverse,
  // so the platform exists for as long as it is installed.
  FakePlatform platform_;
  testing::ScopedServices scoped_{platform_};
};

struct OverrideCase {
  const char* language;
  const char* displayLanguage;
  bool marigold;
  const char* expected;
};

TEST_F(LanguageDisplayNamesTest, OverridesComeFromTheTablesInOrder) {
  // The rows show how a reader finds an entry: en-GB and en_US are served by the English one,
  // while zh-Hant and yue-Hans get different wordings for the same code. The last cmn row sets the
  // capability but expects the general name, since only cmn-TW is seen to change with it.
  const OverrideCase cases[] = {
      {"cmn-TW", "en", false, "Chinese (Mandarin - Taiwan)"},
      {"cmn-TW", "en", true, "Chinese (Mandarin - Taiwan [China])"},
      // The Marigold row has no French entry, so both devices read the general one.
      {"cmn-TW", "fr", false, "Chinois (mandarin - Taïwan)"},
      {"cmn-TW", "fr", true, "Chinois (mandarin - Taïwan)"},
      {"cmn-TW", "en-GB", true, "Chinese (Mandarin - Taiwan [China])"},
      {"cmn-TW", "en_US", false, "Chinese (Mandarin - Taiwan)"},
      {"cmn", "zh-Hant", false, "中文（國語）"},
      {"cmn", "yue-Hans", false, "中文（普通话）"},
      {"cmn", "ja", false, "中国語（北京語）"},
      {"cmn", "da", false, "Kinesisk (mandarin)"},
      {"cmn", "en-AU", true, "Chinese (Mandarin)"},
      {"ht", "ht", false, "Kreyòl Ayisyen"},
      {"rej-Rjng", "hu", false, "rejang"},
  };
  for (const OverrideCase& c : cases) {
    platform_.marigold = c.marigold;
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(c.language, c.displayLanguage, 0), c.expected)
        << c.language << " in " << c.displayLanguage << (c.marigold ? " with" : " without") << " marigold";
  }
}

TEST_F(LanguageDisplayNamesTest, WithoutAnEntryForTheReaderIcuNamesTheLanguage) {
  // ht has a table entry for its own readers, as the test above shows, but none that serves an
  // English reader, so the name comes from ICU.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("ht", "en", 0), "Haitian Creole");
  // cmn has no Esperanto entry; the matcher's fallback must not stand in.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn", "eo", 0), "ĉina");
}

TEST_F(LanguageDisplayNamesTest, AMatchInAnotherLanguageIsRefused) {
  // The pinned answer is the same for both calls below, so only the reader's language decides
  // whether the entry is used. The bracketed ending tells the table's name from ICU's plain one.
  platform_.matcherAnswer = std::vector<std::string>{"yue-Hant"};
  // A zh-Hant reader is not served by the yue-Hant entry: ICU's name instead.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn", "zh-Hant", 0), "中文");
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn", "yue-Hant", 0), "中文（國語）");

  // An English match for a French reader is refused as well. The result is ICU's "chinois",
  // neither the English entry nor a French table name with "mandarin" in it.
  platform_.matcherAnswer = std::vector<std::string>{"en"};
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn", "fr", 0), "chinois");
  // With no match at all, even an English reader gets ICU's "Chinese", although the table has
  // "Chinese (Mandarin)" for English.
  platform_.matcherAnswer = std::vector<std::string>{};
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn", "en", 0), "Chinese");
}

TEST_F(LanguageDisplayNamesTest, TheCapabilityIsAskedOnEveryCall) {
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn-TW", "en", 0), "Chinese (Mandarin - Taiwan)");
  // Changing the platform between two identical calls shows that the first answer is not reused:
  // the second call must give the other name.
  platform_.marigold = true;
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn-TW", "en", 0),
            "Chinese (Mandarin - Taiwan [China])");
  // One query for each of the two calls above.
  EXPECT_EQ(platform_.capabilityQueries, 2);
  // The flag form takes the caller's answer and asks nothing.
  EXPECT_EQ(displayNameForNormalizedLanguage("cmn-TW", 0, "en", 0, false), "Chinese (Mandarin - Taiwan)");
  // The platform still reports the capability here, yet passing false gave the name without
  // "[China]", and the count has not moved.
  EXPECT_EQ(platform_.capabilityQueries, 2);
}

TEST_F(LanguageDisplayNamesTest, OverridesIgnoreContextAndLength) {
  // The Hungarian entry is in lower case, so a context that capitalized it would show as "Rejang".
  // The loops mix defined codes with values such as -7 and 9 to show that the table's text comes
  // back untouched for each pair.
  const Locale hungarian("hu");
  for (DisplayNameContext context : {0, 1, 3, 4, 5, -7}) {
    for (DisplayNameLength length : {0, 1, 2, 9}) {
      EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(hungarian, "rej-Rjng", context, length),
                "rejang")
          << "context " << context << ", length " << length;
    }
  }
}

struct ContextCase {
  const char* displayLanguage;
  DisplayNameContext context;
  const char* expected;
};

TEST_F(LanguageDisplayNamesTest, ContextsSelectIcuCapitalization) {
  constexpr DisplayNameContext kLargest = std::numeric_limits<DisplayNameContext>::max();
  // French capitalizes both in lists and at the start of a sentence, so it separates those
  // contexts from the rest. The other values, including a negative one and the largest one, must
  // act like the middle of a sentence.
  const ContextCase cases[] = {
      {"fr", 0, "allemand"},
      {"fr", 1, "allemand"},
      {"fr", 2, "allemand"},
      {"fr", DisplayNameContextMiddleOfSentence, "allemand"},
      {"fr", -1, "allemand"},
      {"fr", kLargest, "allemand"},
      {"fr", DisplayNameContextBeginningOfSentence, "Allemand"},
      {"fr", DisplayNameContextListOrMenu, "Allemand"},
      // Hungarian keeps list items in lower case but not a sentence's first word.
      {"hu", DisplayNameContextListOrMenu, "német"},
      {"hu", DisplayNameContextBeginningOfSentence, "Német"},
  };
  for (const ContextCase& c : cases) {
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("de", c.displayLanguage, c.context), c.expected)
        << "de in " << c.displayLanguage << ", context " << c.context;
  }
}

TEST(LanguageDisplayNameContexts, MapToIcuContexts) {
  // Zero and unknown values map to the middle of a sentence. Region names differ here: for them
  // the same values map to no capitalization.
  const std::pair<DisplayNameContext, UDisplayContext> capitalization[] = {
      {0, UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE},
      {3, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU},
      {4, UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE},
      {5, UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE},
      {-3, UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE},
  };
  for (const auto& [context, expected] : capitalization) {
    EXPECT_EQ(internal::languageCapitalizationContext(context), expected) << "context " << context;
  }
  // 512 is ICU's full length and 513 its short one. Code 2 goes through as 514, while codes
  // outside 0 to 2 fall back to full.
  const std::pair<DisplayNameLength, int> lengths[] = {{0, 512}, {1, 513}, {2, 514}, {3, 512}, {-1, 512}};
  for (const auto& [length, expected] : lengths) {
    EXPECT_EQ(internal::languageDisplayLength(length), expected) << "length " << length;
  }
}

TEST_F(LanguageDisplayNamesTest, LengthCodesSelectIcuLength) {
  // The expected names are built from language and region, not dialect names such as "American
  // English". The short length therefore shows in the region part, as "US".
  const Locale english("en_GB");
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(english, "en-US", 0), "English (United States)");
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(english, "en-US", 0, DisplayNameLengthShort),
            "English (US)");
  // ICU 72 gives full names for the length it does not define.
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(english, "en-US", 0, DisplayNameLengthNarrow),
            "English (United States)");
}

TEST_F(LanguageDisplayNamesTest, TheReceiverOfDisplayNameForLanguagePlaysNoPart) {
  // The Japanese receiver is ignored in favour of the explicit "fr". In the call after it there is
  // no display language argument, so the receiver fr_CA supplies it.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(Locale("ja"), "de", "fr", 4), "Allemand");
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(Locale("fr_CA"), "de", 4), "Allemand");
}

TEST_F(LanguageDisplayNamesTest, AnEmptyOrAbsentDisplayLanguageIsTheHostsFirstLocalization) {
  // French comes first so that a result in French can be told from an English default. The loop
  // checks both a table name and an ICU name, since each path needs the replacement.
  platform_.localizations = {"fr", "en"};
  for (StringArg displayLanguage : {StringArg(""), StringArg(std::nullopt)}) {
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("cmn-TW", displayLanguage, 0),
              "Chinois (mandarin - Taïwan)");
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage("de", displayLanguage, 0), "allemand");
  }
  // A receiver made from nothing has an empty language identifier.
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(Locale(""), "de", 0), "allemand");
}

TEST_F(LanguageDisplayNamesTest, NoDisplayLanguageAtAllStillGivesAName) {
  platform_.localizations = {};
  const OptionalString name = TongwellExtensions::displayNameForLanguage("cmn-TW", "", 0);
  // ASSERT ends the test here if the name is absent, so the next line never dereferences an empty
  // optional. Which name comes back is left open.
  ASSERT_TRUE(name.has_value());
  EXPECT_FALSE(name->empty());
}

TEST_F(LanguageDisplayNamesTest, UnnamedLanguagesComeBackAsTheCallerWroteThem) {
  // The three spellings of qaa must keep their case, so the fallback is the caller's string and
  // not a normalized form. The last two entries are not valid UTF-8: one has bytes that never
  // occur in it, the other ends inside a sequence.
  const char* const unnamed[] = {"QAA", "Qaa", "qaa", "\xff\xfe", "en_US\xc3"};
  for (const char* language : unnamed) {
    EXPECT_EQ(TongwellExtensions::displayNameForLanguage(language, "en", 0), language) << language;
  }
  // The explicit length keeps the NUL and what follows. A C string would end after "de", and the
  // result would be "allemand" instead of the caller's five bytes.
  const std::string withNul("de\0fr", 5);
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(withNul, "fr", 0), withNul);
  // The internal lookup falls back to the normalized form it was given.
  EXPECT_EQ(displayNameForNormalizedLanguage("qaa", 0, "en", 0, false), "qaa");
}

TEST_F(LanguageDisplayNamesTest, AnUnreadableDisplayLanguageLeavesTheLanguageUnnamed) {
  // If the display language were cut at its NUL it would read as French and give "allemand".
  // Getting "de" back shows that the whole string is refused.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("de", std::string("fr\0x", 4), 0), "de");
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage("de", "fr\xff", 0), "de");
}

TEST_F(LanguageDisplayNamesTest, AbsentLanguageGivesAbsent) {
  // Absence is passed through and never turned into an empty string, in the public calls as well
  // as the internal ones.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(std::nullopt, "en", 0), std::nullopt);
  EXPECT_EQ(TongwellExtensions::localizedStringForLanguage(Locale("en"), std::nullopt, 0), std::nullopt);
  EXPECT_EQ(displayNameForLanguage(std::nullopt, "en", 0, 0), std::nullopt);
  EXPECT_EQ(displayNameForNormalizedLanguage(std::nullopt, 0, "en", 0), std::nullopt);
}

// "en" with variants that ICU lists upper-cased in parentheses: "English (" and
// ")" around `long8` variants of 8 letters and `long7` of 7, joined by "_".
std::string englishWithVariants(int long8, int long7) {
  // The letter moves on with each variant, so no variant repeats. For example, one long and one
  // short variant give "en-aaaaaaaa-bbbbbbb".
  std::string identifier = "en";
  char letter = 'a';
  for (int i = 0; i < long8 + long7; ++i, ++letter)
    identifier += "-" + std::string(i < long8 ? 8 : 7, letter);
  return identifier;
}

struct HandleCloser {
  void operator()(ULocaleDisplayNames* handle) const { uldn_close(handle); }
};

TEST(IcuLanguageDisplayName, TheNameBufferHoldsExactly128Units) {
  UDisplayContext contexts[] = {UDISPCTX_STANDARD_NAMES, UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE,
                                UDISPCTX_LENGTH_FULL};
  // ICU calls do nothing when handed a failing status, so it has to start as U_ZERO_ERROR.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<ULocaleDisplayNames, HandleCloser> handle(uldn_openForContext("en", contexts, 3, &status));
  ASSERT_NE(handle, nullptr);

  const OptionalString fits = icuDisplayNameForLanguage(englishWithVariants(7, 7), handle.get());
  ASSERT_TRUE(fits.has_value());
  // "English (" is 9 units, the variants 7 * 8 + 7 * 7 = 105, the joining underscores 13 and the
  // closing parenthesis 1, which makes 128. The text is ASCII, so bytes and UTF-16 units agree.
  EXPECT_EQ(fits->size(), 128u);
  EXPECT_EQ(fits->substr(0, 18), "English (AAAAAAAA_");
  EXPECT_EQ(fits->back(), ')');

  // Trading one 7-letter variant for an 8-letter one adds a single unit: 9 + 106 + 13 + 1 = 129,
  // which is refused outright rather than cut short.
  const std::string tooLong = englishWithVariants(8, 6);
  EXPECT_EQ(icuDisplayNameForLanguage(tooLong, handle.get()), std::nullopt);
  EXPECT_EQ(icuDisplayNameForLanguage("de", nullptr), std::nullopt);
  EXPECT_EQ(icuDisplayNameForLanguage(std::nullopt, handle.get()), std::nullopt);
}

TEST_F(LanguageDisplayNamesTest, ANameLongerThanTheBufferFallsBackToTheCallersString) {
  const std::string fits = englishWithVariants(7, 7);
  const std::string tooLong = englishWithVariants(8, 6);
  // The same two lengths through the public call: the longer one yields the lower-case identifier
  // as passed in, where the internal call gives nothing.
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(fits, "en", 0)->size(), 128u);
  EXPECT_EQ(TongwellExtensions::displayNameForLanguage(tooLong, "en", 0), tooLong);
}

}  // namespace
}  // namespace tongwell
