// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LanguageTag.h"

namespace tongwell::platform {
namespace {

using Keywords = std::map<std::string, std::string>;

struct Parsed {
  std::string icuName;
  std::string hyphenForm;
  std::string language;
  std::optional<std::string> script;
  std::optional<std::string> region;
  std::vector<std::string> variants;
  Keywords keywords;

  friend bool operator==(const Parsed&, const Parsed&) = default;
};

std::optional<std::string> copied(std::optional<std::string_view> part) {
  if (!part) return std::nullopt;
  return std::string(*part);
}

std::optional<Parsed> parsed(std::string_view identifier) {
  const std::optional<LanguageTag> tag = LanguageTag::parse(identifier);
  if (!tag) return std::nullopt;
  Parsed result{tag->locale().getName(), tag->hyphenForm(),     std::string(tag->language()),
                copied(tag->script()),   copied(tag->region()), {},
                tag->keywords()};
  for (std::string_view variant : tag->variants()) result.variants.emplace_back(variant);
  return result;
}

std::ostream& operator<<(std::ostream& out, const std::optional<Parsed>& value) {
  if (!value) return out << "absent";
  out << value->icuName << " / " << value->hyphenForm << " / " << value->language << ' '
      << value->script.value_or("-") << ' ' << value->region.value_or("-");
  for (const auto& variant : value->variants) out << ' ' << variant;
  for (const auto& [key, keywordValue] : value->keywords) out << ' ' << key << '=' << keywordValue;
  return out;
}

TEST(LanguageTag, ParsesEitherSeparatorFormOnce) {
  struct Row {
    std::string_view identifier;
    std::optional<Parsed> expected;
  };
  const std::vector<Row> rows = {
      {"zh-Hant-TW", Parsed{"zh_Hant_TW", "zh-Hant-TW", "zh", "Hant", "TW", {}, {}}},
      {"zh_Hant_TW", Parsed{"zh_Hant_TW", "zh-Hant-TW", "zh", "Hant", "TW", {}, {}}},
      {"EN_us", Parsed{"en_US", "en-US", "en", std::nullopt, "US", {}, {}}},
      {"es-419", Parsed{"es_419", "es-419", "es", std::nullopt, "419", {}, {}}},
      {"qaa", Parsed{"qaa", "qaa", "qaa", std::nullopt, std::nullopt, {}, {}}},
      // "und" is written, though ICU's names leave the language out.
      {"und", Parsed{"", "und", "und", std::nullopt, std::nullopt, {}, {}}},
      {"und-US", Parsed{"_US", "und-US", "und", std::nullopt, "US", {}, {}}},
      {"_US", Parsed{"_US", "und-US", "", std::nullopt, "US", {}, {}}},
      // Variants, after ICU's empty region slot or after the region.
      {"ca_Latn__VALENCIA",
       Parsed{"ca_Latn__VALENCIA", "ca-Latn-VALENCIA", "ca", "Latn", std::nullopt, {"VALENCIA"}, {}}},
      {"de-CH-1901", Parsed{"de_CH_1901", "de-CH-1901", "de", std::nullopt, "CH", {"1901"}, {}}},
      // ICU sorts them.
      {"sl-rozaj-biske",
       Parsed{"sl__BISKE_ROZAJ", "sl-BISKE-ROZAJ", "sl", std::nullopt, std::nullopt, {"BISKE", "ROZAJ"}, {}}},
      // Keywords in either form; they stay out of the hyphen form.
      {"en-US-u-nu-arab",
       Parsed{"en_US@numbers=arab", "en-US", "en", std::nullopt, "US", {}, {{"numbers", "arab"}}}},
      {"en_US@numbers=arab;calendar=japanese",
       Parsed{"en_US@calendar=japanese;numbers=arab",
              "en-US",
              "en",
              std::nullopt,
              "US",
              {},
              Keywords{{"calendar", "japanese"}, {"numbers", "arab"}}}},
      // A keyword with an empty value is unset.
      {"fr@numbers=", Parsed{"fr", "fr", "fr", std::nullopt, std::nullopt, {}, {}}},
      // What the text rule refuses, and what is not a well-formed tag.
      {"", std::nullopt},
      {"en\xff", std::nullopt},
      {"en US", std::nullopt},
      {std::string_view("en\0US", 5), std::nullopt},
      {"en-", std::nullopt},
      {"en--US", std::nullopt},
      {"12", std::nullopt},
      {"de__PHONEBOOK", std::nullopt},
      {"en@numbers=arab;calendar", std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(parsed(row.identifier), row.expected) << '"' << row.identifier << '"';
  }
}

TEST(LanguageTag, RefusesOverlongIdentifiers) {
  // Seventeen distinct variants make 155 bytes, which fit ICU's buffer with
  // the NUL; two more bytes do not.
  std::string identifier = "en";
  for (int i = 0; i < 17; ++i) identifier += "-v" + std::to_string(1000000 + i);
  ASSERT_EQ(identifier.size(), 155U);
  EXPECT_TRUE(LanguageTag::parse(identifier).has_value()) << identifier;
  EXPECT_FALSE(LanguageTag::parse(identifier + "-ab").has_value());
}

TEST(LanguageTag, CopiesOwnTheirLocale) {
  // An identifier outside the process's table of known locales is parsed
  // into the value itself, so a copy must not read the original's.
  std::optional<LanguageTag> original = LanguageTag::parse("de-CH-1901-u-nu-latn");
  ASSERT_TRUE(original);
  const LanguageTag copy = *original;
  original.reset();
  EXPECT_STREQ(copy.locale().getName(), "de_CH_1901@numbers=latn");
  EXPECT_EQ(copy.region(), "CH");
  EXPECT_EQ(copy.hyphenForm(), "de-CH-1901");
}

}  // namespace
}  // namespace tongwell::platform
