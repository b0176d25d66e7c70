// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>
#include <tongwell/Negotiation.h>

#include <string>
#include <vector>

namespace tongwell {
namespace {

TEST(FallbackChainTest, FollowsParentsWithinTheScript) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"en-AU", {"en-AU", "en-001", "en"}},
      {"es-MX", {"es-MX", "es-419", "es"}},
      {"pt-AO", {"pt-AO", "pt-PT", "pt"}},
      {"zh-HK", {"zh-HK", "zh-Hant"}},
      {"zh-Hant-HK", {"zh-Hant-HK", "zh-Hant"}},
      {"zh-SG", {"zh-SG", "zh"}},
      {"nb", {"nb", "no"}},
      {"sr-ME", {"sr-ME", "sr-Latn"}},
      {"sr-Latn", {"sr-Latn"}},
      {"de-CH-1996", {"de-CH-1996", "de-CH", "de"}},
      // Variants in lower case, as BCP 47 and catalogue directories write them.
      {"ca-ES-valencia", {"ca-ES-valencia", "ca-ES", "ca"}},
      {"ca_ES_VALENCIA", {"ca-ES-valencia", "ca-ES", "ca"}},
      {"sl-IT-rozaj-nedis",
       {"sl-IT-nedis-rozaj", "sl-IT-nedis", "sl-IT", "sl"}},  // variants sorted, as canonical
      {"en", {"en"}},
      // Underscores, case, keywords and deprecated codes are read, not kept.
      {"en_us@numbers=arab", {"en-US", "en"}},
      {"ZH-hant", {"zh-Hant"}},
      {"iw", {"he"}},
      // Root ends every chain and is no link of one.
      {"root", {}},
      {"und", {}},
      {"root-r-CH", {}},
      {"", {}},
      {"en-", {}},
      {"\xff", {}},
      {std::string(500, 'a'), {}},
  };
  for (const auto& [language, chain] : cases) EXPECT_EQ(fallbackChain(language), chain) << language;
}

}  // namespace
}  // namespace tongwell
