// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Every cached path answers the same whether the real platform is installed
// or a fake that forwards each question to it: a kept answer never stands in
// for what the installed platform would say, and a fake's answers take the
// road the real platform's take.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "identifiers/Normalization.h"
#include "support/PassThroughServices.h"
#include "support/ScopedServices.h"
#include "tongwell/TongwellExtensions.h"

namespace tongwell {
namespace {

// One answer, and the question that it answers.
struct Answer {
  // Used only to label a failure; the comparison looks at the answer alone.
  std::string question;
  // Kept as text, so that sweeps over names, lists and identifiers can share one comparison.
  std::string answer;
};
using Sweep = std::function<std::vector<Answer>()>;

// The quotes keep an empty string, written as two quote marks, apart from a missing value, written
// as absent.
std::string written(const OptionalString& value) { return value ? "\"" + *value + "\"" : "absent"; }

// Each entry is followed by a comma, so an empty list is [] while a list of one empty string is
// [,]. The list en, fr becomes [en,fr,], and a change of order changes the text.
std::string written(const OptionalStringList& values) {
  if (!values) return "absent";
  std::string result = "[";
  for (const std::string& value : *values) result += value + ",";
  return result + "]";
}

// Runs the sweep with the fake installed (while every cache is cold), with
// the real platform, and with the fake again, and compares the answers.
void expectSameOnBothRoads(const Sweep& sweep) {
  // Lives outside both inner scopes, so it outlasts each installation that refers to it.
  testing::PassThroughServices passThrough;
  std::vector<Answer> coldFake;
  {
    // The fake has to go first. If the real platform ran before it, answers kept from that run
    // could stand in for the fake's, and the cold road would go untried. The inner scope ends the
    // installation before the next sweep.
    const testing::ScopedServices installed(passThrough);
    coldFake = sweep();
  }
  // Runs with no fake installed, after the cold sweep had its chance to fill the caches.
  const std::vector<Answer> real = sweep();
  std::vector<Answer> warmFake;
  {
    // Installed a second time, now that the caches have met both platforms. An answer kept under
    // the wrong platform would show here.
    const testing::ScopedServices installed(passThrough);
    warmFake = sweep();
  }
  // Without this a sweep that gathered nothing would pass, having compared nothing.
  ASSERT_FALSE(real.empty());
  // The loop below indexes all three lists by the length of one, so the lengths must agree first.
  // ASSERT leaves the function on failure, which keeps the loop from reading past an end.
  ASSERT_EQ(coldFake.size(), real.size());
  ASSERT_EQ(warmFake.size(), real.size());
  // Answers are paired by position, so a sweep must ask the same questions in the same order every
  // time it runs.
  for (size_t i = 0; i < real.size(); ++i) {
    EXPECT_EQ(coldFake[i].answer, real[i].answer) << "cold, " << real[i].question;
    EXPECT_EQ(warmFake[i].answer, real[i].answer) << "warm, " << real[i].question;
  }
}

const std::vector<std::string>& regionCodes() {
  // Built once for the whole process, so all three sweeps walk the same codes whichever platform
  // was installed at the first call.
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> result = platform::services().isoRegionCodes();
    // Codes the platform knows without population data, lower case, and
    // codes it does not know.
    result.insert(result.end(), {"419", "001", "EU", "de", "QQ", "", "D"});
    return result;
  }();
  return codes;
}

// Copies the set into a vector of the caller's own, which can be indexed and added to, as sweeps
// below do.
std::vector<std::string> supportedLanguages() {
  const StringSet& supported = TongwellExtensions::supportedLanguages();
  return std::vector<std::string>(supported.begin(), supported.end());
}

// Display languages of several scripts, a region variant and the host's.
const std::vector<std::string> kDisplayLanguages = {"en", "de", "fr",      "ja",    "ar",
                                                    "hi", "ru", "zh-Hant", "pt-BR", ""};

TEST(PassThroughServicesTest, RegionLanguagesAtEveryThresholdAndFilter) {
  expectSameOnBothRoads([] {
    std::vector<Answer> answers;
    for (const std::string& region : regionCodes()) {
      for (RegionLanguageThreshold threshold :
           {RegionLanguageThresholdAll, RegionLanguageThresholdMinimum, RegionLanguageThresholdPopular}) {
        for (RegionLanguageFilter filter : {RegionLanguageFilterNone, RegionLanguageFilterKeyboardLanguages,
                                            RegionLanguageFilterSystemLanguages}) {
          // Nine questions for each region, three thresholds by three filters. The enumerators
          // appear in the label as their numbers.
          answers.push_back(
              {region + " " + std::to_string(threshold) + " " + std::to_string(filter),
               written(TongwellExtensions::languagesForRegion(region, std::nullopt, threshold, filter))});
        }
      }
    }
    // The loops above pass no subdivision, so these questions are the ones that cover that
    // argument. They keep to one threshold and one filter.
    for (const char* subdivision : {"JK", "KA", "TN", "XX"}) {
      answers.push_back({std::string("IN-") + subdivision,
                         written(TongwellExtensions::languagesForRegion(
                             "IN", subdivision, RegionLanguageThresholdMinimum, RegionLanguageFilterNone))});
    }
    return answers;
  });
}

TEST(PassThroughServicesTest, RegionsOfLanguages) {
  expectSameOnBothRoads([] {
    std::vector<Answer> answers;
    for (const std::string& language : supportedLanguages()) {
      // Regions are asked at two thresholds here; the popular one is left to the sweep over
      // regions.
      for (RegionLanguageThreshold threshold : {RegionLanguageThresholdAll, RegionLanguageThresholdMinimum}) {
        answers.push_back({language + " " + std::to_string(threshold),
                           written(TongwellExtensions::regionsForLanguage(language, threshold))});
      }
    }
    return answers;
  });
}

TEST(PassThroughServicesTest, LanguageNamesInSeveralDisplayLanguages) {
  expectSameOnBothRoads([] {
    std::vector<Answer> answers;
    // Fetched inside the sweep, so the list itself also comes by way of the installed platform. A
    // difference in it would shift the positions and fail the comparison.
    const std::vector<std::string> languages = supportedLanguages();
    for (const std::string& displayLanguage : kDisplayLanguages) {
      // The index picks the context: languages 0, 1 and 2 get the list context plus 0, 1 and 2,
      // and language 3 starts over. A given language has the same context in every display
      // language. The label does not name the context, so work it out from the language's place in
      // the list.
      for (size_t i = 0; i < languages.size(); ++i) {
        // Every context in turn, so that each is asked of many languages.
        const DisplayNameContext context =
            DisplayNameContextListOrMenu + static_cast<DisplayNameContext>(i % 3);
        answers.push_back(
            {languages[i] + " in " + displayLanguage,
             written(TongwellExtensions::displayNameForLanguage(languages[i], displayLanguage, context))});
      }
    }
    // Forms that the supported list may not hold: an old code, underscores, an extra region,
    // private use, undetermined and empty.
    for (const char* language : {"iw", "zh_Hant_TW", "sr-Latn-RS", "x-private", "und", ""}) {
      answers.push_back(
          {std::string(language) + " in de", written(TongwellExtensions::displayNameForLanguage(
                                                 language, "de", DisplayNameContextMiddleOfSentence))});
    }
    return answers;
  });
}

TEST(PassThroughServicesTest, RegionNamesInSeveralDisplayLanguages) {
  expectSameOnBothRoads([] {
    std::vector<Answer> answers;
    for (const std::string& displayLanguage : kDisplayLanguages) {
      for (const std::string& region : regionCodes()) {
        // Both lengths of a name are asked one after the other for the same region, so an answer
        // kept for one and given for the other would show.
        for (bool isShort : {false, true}) {
          answers.push_back({region + " in " + displayLanguage + (isShort ? " short" : ""),
                             written(TongwellExtensions::displayNameForRegion(
                                 region, displayLanguage, DisplayNameContextMiddleOfSentence, isShort))});
        }
      }
    }
    return answers;
  });
}

TEST(PassThroughServicesTest, NormalizedIdentifiers) {
  expectSameOnBothRoads([] {
    // Starts from a copy of the supported languages, so adding the odd forms leaves the shared set
    // alone. The last of them is built with its length of 5, which carries it past the NUL.
    std::vector<std::string> identifiers = supportedLanguages();
    // Deprecated codes, the underscore form, redundant and needed scripts,
    // keywords, case, undetermined and private use, an overlong and a
    // malformed argument.
    identifiers.insert(identifiers.end(), {"iw",
                                           "in",
                                           "mo",
                                           "sh",
                                           "tl",
                                           "no",
                                           "en_US",
                                           "zh_Hant_TW",
                                           "zh-Hans-CN",
                                           "sr_Latn",
                                           "az-Latn",
                                           "en-Latn-US",
                                           "EN-us",
                                           "und",
                                           "und-Latn",
                                           "x-private",
                                           "en-u-nu-arab",
                                           "de-DE-1996",
                                           "ar_EG@numbers=latn",
                                           "",
                                           "abcdefghijklmnopqrstuvwxyz-0123456789-abcdefgh",
                                           "en\xff",
                                           std::string("en\0US", 5)});
    std::vector<Answer> answers;
    for (const std::string& identifier : identifiers) {
      // Each identifier is put to two functions in a row, and the second label gets a suffix to
      // tell them apart.
      answers.push_back({identifier, written(internal::normalizedLanguageIdentifierFromString(identifier))});
      answers.push_back(
          {identifier + " base", written(TongwellExtensions::baseLanguageFromLanguage(identifier))});
    }
    return answers;
  });
}

TEST(PassThroughServicesTest, MatchedAndMinimizedLanguages) {
  // Built once outside the sweep, with the third list taken from whatever platform is installed
  // before the fake. All three sweeps thus match against identical lists.
  const std::vector<StringList> availableLists = {
      {"en", "fr", "de", "zh-Hans", "zh-Hant", "pt-BR", "pt-PT", "es-419", "es"},
      {"en-GB", "en-US", "en-IN", "fr-CA", "sr-Latn", "sr-Cyrl", "nb", "no", "he"},
      supportedLanguages()};
  // The last entry is an empty list, the case of no preferences at all.
  const std::vector<StringList> preferenceLists = {
      {"en-AU"}, {"zh-TW", "en"}, {"iw", "fr-BE"}, {"es-MX", "pt"}, {"nn", "da"}, {"sr"}, {"ja"}, {}};
  // Capturing by reference is fine because the sweeps run and finish inside this call, while both
  // tables are alive.
  expectSameOnBothRoads([&] {
    std::vector<Answer> answers;
    // The label gives the list by its index, as the third list would be too long to print. Three
    // lists by eight preference lists make 24 answers, and the minimizing loop adds 3.
    for (size_t a = 0; a < availableLists.size(); ++a) {
      for (size_t p = 0; p < preferenceLists.size(); ++p) {
        answers.push_back({"list " + std::to_string(a) + " for " + written(preferenceLists[p]),
                           written(TongwellExtensions::matchedLanguagesFromAvailableLanguages(
                               availableLists[a], preferenceLists[p]))});
      }
    }
    for (const StringList& languages : availableLists) {
      answers.push_back({"minimized " + written(languages),
                         written(TongwellExtensions::minimizedLanguagesFromLanguages(languages))});
    }
    return answers;
  });
}

}  // namespace
}  // namespace tongwell
