// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Many threads negotiating and searching at once: the search's tables are
// made at the first call and its names in a display language are kept for
// a few display languages, evicted as more are asked for; each thread's
// matcher is its own. Every answer must be the one a lone thread gets.
// scripts/tsan runs this under ThreadSanitizer.
#include <gtest/gtest.h>
#include <tongwell/LanguageChoices.h>
#include <tongwell/Negotiation.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace tongwell {
namespace {

constexpr int kThreads = 16;
constexpr int kRounds = 20;

// More display languages than the search keeps, so that threads evict each
// other's names.
const std::vector<std::string> kDisplayLanguages = {"en", "fr", "de", "es", "it", "ja", "ru",
                                                    "pt", "nl", "sv", "pl", "cs", "tr", "ko"};
const std::vector<std::string> kAvailable = {"en", "fr", "de-DE", "zh-TW", "no"};
const std::vector<std::string> kOtherAvailable = {"es", "en-GB", "pt"};

std::string answers(size_t round) {
  const std::string& display = kDisplayLanguages[round % kDisplayLanguages.size()];
  std::string text;
  for (const std::string& code : findLanguages("deu", display)) text += code + ",";
  for (const LanguageChoice& choice : languageChoices(kAvailable, display)) text += choice.name + ",";
  // Two lists in turn, so that each thread's kept matcher changes.
  text += negotiateLanguage(round % 2 ? kAvailable : kOtherAvailable, "nb-NO, en-GB;q=0.5").language;
  for (const std::string& link : fallbackChain("zh-HK")) text += link + ",";
  return text;
}

TEST(NegotiationConcurrencyTest, ThreadsGetTheLoneAnswers) {
  std::vector<std::string> expected;
  for (size_t round = 0; round < kDisplayLanguages.size(); ++round) expected.push_back(answers(round));

  std::latch start(kThreads);
  std::vector<std::vector<std::string>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round)
        got[static_cast<size_t>(t)].push_back(answers(static_cast<size_t>(t + round)));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t)
    for (int round = 0; round < kRounds; ++round)
      EXPECT_EQ(got[static_cast<size_t>(t)][static_cast<size_t>(round)],
                expected[static_cast<size_t>(t + round) % kDisplayLanguages.size()]);
}

}  // namespace
}  // namespace tongwell
