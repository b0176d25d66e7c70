// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

// A matcher that answers each single preference from a fixed table and
// nothing for a preference it does not know.
class PinnedMatcher : public testing::PassThroughServices {
 public:
  explicit PinnedMatcher(std::map<std::string, StringList> answers) : answers_(std::move(answers)) {}

  // Mutable because the overridden method is const. A call appends one element to both vectors, so
  // their sizes count the calls.
  mutable std::vector<StringList> candidatesSeen;
  mutable std::vector<StringList> preferencesSeen;

  // Returns one result per preference, in the same order, with an empty optional where there is no
  // answer. The available entries are only recorded: an answer is not checked against them, so a
  // row can return zxx or an unrelated language and show that the operation filters it.
  std::vector<std::optional<std::string>> bestLocalizationForEach(
      const platform::EntryList& available, const std::vector<std::string>& preferences) const override {
    candidatesSeen.push_back(available.copied());
    preferencesSeen.push_back(preferences);
    std::vector<std::optional<std::string>> chosen;
    for (const std::string& preference : preferences) {
      auto found = answers_.find(preference);
      // The empty test guards front() below; a preference listed with no answers is treated like
      // an unlisted one.
      if (found == answers_.end() || found->second.empty()) {
        chosen.emplace_back();
      } else {
        // Only the first answer counts: the pair en-GB, zxx for en-US yields en-GB.
        chosen.emplace_back(found->second.front());
      }
    }
    return chosen;
  }

 private:
  std::map<std::string, StringList> answers_;
};

// The answers are keyed by preference and are what the fake matcher returns; expected is what
// remains of them after the operation has filtered and deduplicated.
struct Row {
  const char* name;
  OptionalStringList available;
  OptionalStringList preferred;
  std::map<std::string, StringList> answers;
  StringList expected;
};

// In the second row en-US and en-AU are both answered en-GB, and fr-CA is answered fr-FR: the
// answers en-GB, fr-FR, en-GB shrink to en-GB, fr-FR, the repeat falling away at its later place.
TEST(MatchedLanguages, KeepsTheMatchersChoicesThatServeEachPreference) {
  const std::vector<Row> rows = {
      {"in the order of the preferred list",
       StringList{"en-GB", "fr-FR"},
       StringList{"fr-CA", "en-US"},
       {{"fr-CA", {"fr-FR"}}, {"en-US", {"en-GB", "zxx"}}},
       {"fr-FR", "en-GB"}},
      {"one choice for two preferences",
       StringList{"en-GB", "fr-FR"},
       StringList{"en-US", "fr-CA", "en-AU"},
       {{"en-US", {"en-GB"}}, {"en-AU", {"en-GB"}}, {"fr-CA", {"fr-FR"}}},
       {"en-GB", "fr-FR"}},
      {"the zxx fallback is dropped",
       StringList{"en-GB"},
       StringList{"ja", "en-US"},
       {{"ja", {"zxx"}}, {"en-US", {"en-GB"}}},
       {"en-GB"}},
      {"an unrelated language is dropped",
       StringList{"en-GB", "fr-FR"},
       StringList{"ja"},
       {{"ja", {"en-GB"}}},
       {}},
      {"no answer contributes nothing", StringList{"en-GB"}, StringList{"ja"}, {}, {}},
      {"the available list's own form",
       StringList{"en_GB"},
       StringList{"en-US"},
       {{"en-US", {"en_GB"}}},
       {"en_GB"}},
      {"zxx serves itself", StringList{"en-GB"}, StringList{"zxx"}, {{"zxx", {"zxx"}}}, {"zxx"}},
      {"zxx without available languages",
       std::nullopt,
       StringList{"zxx", "en"},
       {{"zxx", {"zxx"}}, {"en", {"zxx"}}},
       {"zxx"}},
      {"no available languages", StringList{}, StringList{"en"}, {{"en", {"zxx"}}}, {}},
      // The parent of the matched language is the preferred one, or the
      // other way round: nb's parent is no.
      {"parent of the match", StringList{"nb"}, StringList{"no"}, {{"no", {"nb"}}}, {"nb"}},
      {"parent of the preference", StringList{"no"}, StringList{"nb-NO"}, {{"nb-NO", {"no"}}}, {"no"}},
      {"a preference without a language code", StringList{"en"}, StringList{"\xff"}, {{"\xff", {"en"}}}, {}},
      {"und is a written language", StringList{"und", "en"}, StringList{"und"}, {{"und", {"und"}}}, {"und"}},
      {"a match without a language code", StringList{"12"}, StringList{"en"}, {{"en", {"12"}}}, {}},
      {"empty preferred list", StringList{"en"}, StringList{}, {}, {}},
      {"absent preferred list", StringList{"en"}, std::nullopt, {}, {}},
  };
  for (const Row& row : rows) {
    // A fresh fake for each row keeps the answers apart. It is declared before the scope object
    // that receives it, so it is destroyed after it.
    const PinnedMatcher fake(row.answers);
    const testing::ScopedServices installed(fake);
    EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(row.available, row.preferred),
              row.expected)
        << row.name;
  }
}

TEST(MatchedLanguages, AsksOnceForAllPreferencesWithZxxFirst) {
  // With an empty table no preference gets an answer; the test looks only at what was asked, so
  // the result is discarded.
  const PinnedMatcher fake({});
  const testing::ScopedServices installed(fake);
  TongwellExtensions::matchedLanguagesFromAvailableLanguages(StringList{"en-GB", "fr-FR"},
                                                             StringList{"fr-CA", "en-US"});
  // The operation puts zxx ahead of the caller's list, which keeps its order.
  const StringList candidates = {"zxx", "en-GB", "fr-FR"};
  // One element in the outer vector means one call for both preferences.
  EXPECT_EQ(fake.candidatesSeen, (std::vector<StringList>{candidates}));
  EXPECT_EQ(fake.preferencesSeen, (std::vector<StringList>{{"fr-CA", "en-US"}}));
}

}  // namespace
}  // namespace tongwell
