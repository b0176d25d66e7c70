// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/MinimizedLanguages.h"
#include "languages/SystemLanguages.h"
#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

// The platform's own localizations in this program. The device-language list
// is made from them once per process, so every test here shares them.
const StringList kDeviceLocalizations = {"en", "de", "ja"};

// A platform whose matcher answers from two fixed tables, one for the
// minimized-language vocabulary and one for the device languages (keyed by
// the first preference), and whose fault log is recorded.
class PinnedMatcher : public testing::PassThroughServices {
 public:
  // Keyed by the first preference of the vocabulary query; a missing key makes that query answer
  // nothing.
  std::map<std::string, std::string> vocabularyChoices;
  std::map<std::string, std::string> deviceChoices;
  bool logEnabled = true;
  mutable std::vector<std::string> logged;
  mutable std::vector<StringList> deviceQueries;
  mutable int matcherCalls = 0;

  std::vector<std::string> bundleLocalizations(const Bundle&) const override { return kDeviceLocalizations; }

  // One override answers both questions the operation asks, telling them apart by the available
  // list, and looks only at the first preference. The answer is at most one entry and is not
  // checked against the available list.
  std::vector<std::string> preferredLocalizations(
      const std::vector<std::string>& available, const std::vector<std::string>& preferences) const override {
    ++matcherCalls;
    // The vocabulary is recognized by its length and its first entry. The device list, which
    // begins with en, fails the second test whatever its length.
    const bool isVocabulary =
        available.size() == data::minimizedLanguages().size() && available.front() == "af";
    if (!isVocabulary) deviceQueries.push_back(preferences);
    const auto& choices = isVocabulary ? vocabularyChoices : deviceChoices;
    // Guards front() below; the call has already been counted by then.
    if (preferences.empty()) return {};
    auto found = choices.find(preferences.front());
    if (found == choices.end()) return {};
    return {found->second};
  }

  bool faultLogEnabled() const override { return logEnabled; }
  // The view is copied into a string, as its text need not outlive the call.
  void faultLog(std::string_view message) const override { logged.emplace_back(message); }
};

struct ReductionRow {
  const char* name;
  StringList languages;
  std::map<std::string, std::string> vocabularyChoices;
  std::map<std::string, std::string> deviceChoices;
  StringList expected;
};

// The result holds the user's entry, its base, the device's entry and its base, without repeats.
// For fr-CA and en-US that is fr-CA, fr, en-US, en. For en-AU both bases are en, which appears
// once, at the end: en-AU, en-US, en.
TEST(MinimizedLanguages, CombinesTheUsersAndTheDevicesBestEntries) {
  const std::vector<ReductionRow> rows = {
      {"same entry for user and device",
       {"de-AT"},
       {{"de-AT", "de-DE"}, {"de", "de-DE"}},
       {{"de-AT", "de"}},
       {"de-DE", "de"}},
      {"user base differs but equals the entry",
       {"gsw"},
       {{"gsw", "gsw"}, {"en", "en-US"}},
       {{"gsw", "en"}},
       {"gsw", "en-US", "en"}},
      {"an entry that is its own base", {"ja"}, {{"ja", "ja"}}, {{"ja", "ja"}}, {"ja"}},
      {"two languages, four entries",
       {"fr-CA", "en-US"},
       {{"fr-CA", "fr-CA"}, {"en", "en-US"}},
       {{"fr-CA", "en"}},
       {"fr-CA", "fr", "en-US", "en"}},
      {"common base ends the list once",
       {"en-AU"},
       {{"en-AU", "en-AU"}, {"en", "en-US"}},
       {{"en-AU", "en"}},
       {"en-AU", "en-US", "en"}},
  };
  for (const ReductionRow& row : rows) {
    PinnedMatcher fake;
    fake.vocabularyChoices = row.vocabularyChoices;
    fake.deviceChoices = row.deviceChoices;
    const testing::ScopedServices installed(fake);
    EXPECT_EQ(TongwellExtensions::minimizedLanguagesFromLanguages(row.languages), row.expected) << row.name;
    EXPECT_TRUE(fake.logged.empty()) << row.name;
  }
}

// The fake answers by the first preference alone, so a query with only fr-CA would give the same
// result; the recorded queries are what shows that the full list was passed, and once.
TEST(MinimizedLanguages, AsksForTheDeviceLanguageWithTheWholeList) {
  PinnedMatcher fake;
  fake.vocabularyChoices = {{"fr-CA", "fr-CA"}, {"en", "en-US"}};
  fake.deviceChoices = {{"fr-CA", "en"}};
  const testing::ScopedServices installed(fake);
  TongwellExtensions::minimizedLanguagesFromLanguages(StringList{"fr-CA", "en-US"});
  EXPECT_EQ(fake.deviceQueries, (std::vector<StringList>{{"fr-CA", "en-US"}}));
  EXPECT_EQ(internal::deviceLanguages(), kDeviceLocalizations);
}

// Each row lets one lookup fail. The input xx, yy, xx comes back as xx, yy, while the message
// quotes it with its repeat.
TEST(MinimizedLanguages, LogsTheFaultAndReturnsTheListWithoutDuplicates) {
  const std::string prefix =
      "tongwell::TongwellExtensions::minimizedLanguagesFromLanguages: Unable to minimize languages. ";
  struct FailureRow {
    const char* name;
    std::map<std::string, std::string> vocabularyChoices;
    std::map<std::string, std::string> deviceChoices;
    std::string message;
  };
  // A value that was not found prints as (null), and so does what is derived from it: with device
  // language ja, which has no entry here, both the minimized device language and its base are
  // (null). The double comma belongs to the expected text.
  const std::vector<FailureRow> rows = {
      {"no vocabulary entry",
       {{"de", "de-DE"}},
       {{"xx", "de"}},
       "languages = [ xx,yy,xx ], minimizedLanguage = (null), , minimizedLanguageBase = (null), "
       "deviceLanguage = de, minimizedDeviceLanguage = de-DE, minimizedDeviceLanguageBase = de"},
      {"no device language",
       {{"xx", "de-DE"}},
       {},
       "languages = [ xx,yy,xx ], minimizedLanguage = de-DE, , minimizedLanguageBase = de, "
       "deviceLanguage = (null), minimizedDeviceLanguage = (null), minimizedDeviceLanguageBase = (null)"},
      {"no entry for the device language",
       {{"xx", "de-DE"}},
       {{"xx", "ja"}},
       "languages = [ xx,yy,xx ], minimizedLanguage = de-DE, , minimizedLanguageBase = de, "
       "deviceLanguage = ja, minimizedDeviceLanguage = (null), minimizedDeviceLanguageBase = (null)"},
  };
  for (const FailureRow& row : rows) {
    PinnedMatcher fake;
    fake.vocabularyChoices = row.vocabularyChoices;
    fake.deviceChoices = row.deviceChoices;
    const testing::ScopedServices installed(fake);
    EXPECT_EQ(TongwellExtensions::minimizedLanguagesFromLanguages(StringList{"xx", "yy", "xx"}),
              (StringList{"xx", "yy"}))
        << row.name;
    EXPECT_EQ(fake.logged, StringList{prefix + row.message}) << row.name;
  }
}

TEST(MinimizedLanguages, LoggedValuesCannotForgeALineOrDriveATerminal) {
  PinnedMatcher fake;
  fake.vocabularyChoices = {{"de", "de-DE"}};
  // The literal is split after \x9b because a hex escape takes in all hex digits that follow and
  // would swallow the 2. The value has no vocabulary entry, so the call fails and logs it.
  const std::string forged =
      "xx\nMar  1 00:00:00 host sshd: Accepted\x1b]0;title\x07\xc2\x9b"
      "2J\\";
  fake.deviceChoices = {{forged, "de"}};
  const testing::ScopedServices installed(fake);
  TongwellExtensions::minimizedLanguagesFromLanguages(StringList{forged});
  ASSERT_EQ(fake.logged.size(), 1u);
  // A newline becomes \n, other control bytes become \x and two digits, and a backslash is doubled
  // so that escapes stay unambiguous. The bytes c2 9b, a control character in UTF-8, are escaped
  // too.
  EXPECT_NE(
      fake.logged[0].find("[ xx\\nMar  1 00:00:00 host sshd: Accepted\\x1b]0;title\\x07\\xc2\\x9b2J\\\\ ]"),
      std::string::npos)
      << fake.logged[0];
  // The cast matters where char is signed: a byte of 0x80 or above would be negative and count as
  // below 0x20.
  for (char c : fake.logged[0]) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
}

// However long the list, the message shows its start and says how many more;
// the same failure again is not reported again.
TEST(MinimizedLanguages, LogsALongListInShortOncePerCause) {
  // With both tables empty, every call below fails.
  PinnedMatcher fake;
  const testing::ScopedServices installed(fake);
  StringList languages;
  for (int i = 0; i < 70'000; ++i) languages.push_back("q" + std::to_string(i));
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(TongwellExtensions::minimizedLanguagesFromLanguages(languages).size(), languages.size());
  }
  ASSERT_EQ(fake.logged.size(), 1u);
  EXPECT_LT(fake.logged[0].size(), 1024u);
  EXPECT_NE(fake.logged[0].find("q0,q1,"), std::string::npos) << fake.logged[0];
  // Sixteen entries are shown, q0 to q15, and the other 70000 - 16 = 69984 are only counted.
  EXPECT_NE(fake.logged[0].find("q15,... (69984 more) ]"), std::string::npos) << fake.logged[0];
  // A different list is another cause, though the same lookups fail, so it is logged.
  TongwellExtensions::minimizedLanguagesFromLanguages(StringList{"q1", "q0"});
  EXPECT_EQ(fake.logged.size(), 2u);
}

TEST(MinimizedLanguages, LogsNothingWhenFaultMessagesAreDisabled) {
  PinnedMatcher fake;
  fake.logEnabled = false;
  const testing::ScopedServices installed(fake);
  // The returned list does not depend on the log: the repeat is removed all the same.
  EXPECT_EQ(TongwellExtensions::minimizedLanguagesFromLanguages(StringList{"xx", "xx"}), StringList{"xx"});
  EXPECT_TRUE(fake.logged.empty());
}

TEST(MinimizedLanguages, EmptyOrAbsentListAsksNothingAndLogsNothing) {
  PinnedMatcher fake;
  const testing::ScopedServices installed(fake);
  EXPECT_EQ(TongwellExtensions::minimizedLanguagesFromLanguages(StringList{}), StringList{});
  EXPECT_EQ(TongwellExtensions::minimizedLanguagesFromLanguages(std::nullopt), StringList{});
  // The counter covers both kinds of query, so zero means that neither was made.
  EXPECT_EQ(fake.matcherCalls, 0);
  EXPECT_TRUE(fake.logged.empty());
}

}  // namespace
}  // namespace tongwell
