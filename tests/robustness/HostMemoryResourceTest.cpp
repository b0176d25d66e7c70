// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A host may install a default memory resource of its own, even one that
// refuses every allocation; the library's working memory never comes from it.
#include <gtest/gtest.h>
#include <tongwell/TongwellExtensions.h>

#include <memory_resource>
#include <string>
#include <vector>

namespace tongwell {
namespace {

class HostMemoryResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = std::pmr::set_default_resource(std::pmr::null_memory_resource()); }
  void TearDown() override { std::pmr::set_default_resource(previous_); }

 private:
  std::pmr::memory_resource* previous_ = nullptr;
};

// Enough distinct entries that the library's working sets outgrow the
// memory it keeps on the stack.
StringList manyLanguages(size_t count) {
  StringList languages;
  for (size_t i = 0; i < count; ++i) {
    std::string language = "x";
    language += static_cast<char>('a' + i % 26);
    language += static_cast<char>('a' + (i / 26) % 26);
    language += "-" + std::to_string(100 + i % 800);
    languages.push_back(language);
  }
  return languages;
}

TEST_F(HostMemoryResourceTest, MatchingAndAbbreviationsDoNotUseTheDefaultResource) {
  StringList available = manyLanguages(2000);
  available.push_back("fr-CH");
  EXPECT_NO_THROW({
    EXPECT_EQ(TongwellExtensions::matchedLanguagesFromAvailableLanguages(available, StringList{"fr"}),
              StringList{"fr-CH"});
  });
  EXPECT_NO_THROW(
      { EXPECT_EQ(TongwellExtensions::abbreviationsForLanguages(available, true).size(), 2001u); });
}

}  // namespace
}  // namespace tongwell
