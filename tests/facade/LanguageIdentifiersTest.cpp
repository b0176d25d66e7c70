// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// The identifier operations as a program linked with libtongwell.so calls them.
#include <gtest/gtest.h>
#include <tongwell/LanguageIdentifiers.h>

#include <string>
#include <string_view>
#include <vector>

namespace tongwell {
namespace {

// Runs the four identifier operations through one table of function pointers, which works because
// they share a signature. The rows pin the separator each one answers with: normalizing and parent
// lookup give hyphens, while adding and minimizing subtags give underscores. They also pin the
// fallback for input that cannot be handled: the parent lookup answers "root", the others return
// the argument.
TEST(Identifiers, AnswerInTheFormEachOperationGives) {
  using Operation = std::string (*)(std::string_view) noexcept;
  struct Case {
    const char* operation;
    Operation call;
    // A std::string because one row holds a NUL: as a C string "en\0US" would shrink to "en" and
    // expand to "en_Latn_US" instead of coming back whole.
    std::string identifier;
    std::string expected;
  };
  // Too long to be expanded or minimized, so both operations must hand back all 200 letters, not a
  // truncated piece.
  const std::string overlong(200, 'a');
  const std::vector<Case> cases = {
      {"normalized", normalizedLanguageIdentifier, "iw", "he"},
      {"normalized", normalizedLanguageIdentifier, "zh-TW", "zh-Hant-TW"},
      {"normalized", normalizedLanguageIdentifier, "xx_YY", "xx-YY"},
      {"normalized", normalizedLanguageIdentifier, "not!a!tag", "not!a!tag"},
      {"normalized", normalizedLanguageIdentifier, "", ""},
      {"add likely", addLikelySubtags, "en", "en_Latn_US"},
      {"add likely", addLikelySubtags, "zh-TW", "zh_Hant_TW"},
      {"add likely", addLikelySubtags, "not!a!tag", "not!a!tag"},
      {"add likely", addLikelySubtags, overlong, overlong},
      {"add likely", addLikelySubtags, std::string("en\0US", 5), std::string("en\0US", 5)},
      {"minimize", minimizeSubtags, "en_Latn_US", "en_US"},
      {"minimize", minimizeSubtags, "zh_Hant_TW", "zh_TW"},
      {"minimize", minimizeSubtags, "sr_Latn_RS", "sr_Latn_RS"},
      {"minimize", minimizeSubtags, overlong, overlong},
      {"parent", parentLocale, "en-AU", "en-001"},
      {"parent", parentLocale, "nb", "no"},
      {"parent", parentLocale, "pt-AO", "pt-PT"},
      {"parent", parentLocale, "zh-Hant-HK", "zh-Hant"},
      {"parent", parentLocale, "fr", "root"},
      {"parent", parentLocale, "", "root"},
      {"parent", parentLocale, "not!a!tag", "root"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(test.call(test.identifier), test.expected) << test.operation << " of " << test.identifier;
}

}  // namespace
}  // namespace tongwell
