// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Other projects' published test data for the jobs this library does, run
// against the library: ICU's locale-matcher cases, CLDR's canonicalization
// and likely-subtags data, formatjs's matcher fixtures and fluent-langneg's.
//
// The data stays where its publishers' licences keep it: the directory named
// by TONGWELL_CONFORMANCE_DATA, by default ../shared/external-suites beside
// the checkout. Without it every test skips with one message.
//
// Each case the library's semantics can express runs. A case whose answer
// differs must be listed in known-differences.tsv beside this file, with the
// answer the library gives and the reason; a listed case that now agrees, or
// gives another answer, fails too, so the list stays true.
#include <gtest/gtest.h>
#include <tongwell/LanguageMatcher.h>
#include <tongwell/Negotiation.h>
#include <tongwell/TongwellExtensions.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "identifiers/LikelySubtags.h"
#include "identifiers/Normalization.h"

namespace tongwell {
namespace {

namespace fs = std::filesystem;

fs::path dataDirectory() {
  if (const char* named = std::getenv("TONGWELL_CONFORMANCE_DATA"); named != nullptr && *named != '\0')
    return named;
  return fs::path(TONGWELL_SOURCE_DIR) / ".." / "shared" / "external-suites";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(
        trimmed(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Identifiers compared as BCP 47 compares them: without regard to case or
// to the separator.
std::string folded(std::string_view identifier) {
  std::string result(identifier);
  for (char& c : result) {
    if (c == '_') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string joined(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& entry : list) text += (text.empty() ? "" : ",") + entry;
  return text;
}

// One case: where it comes from, what the publisher expects and what the
// library answers.
struct Case {
  std::string key;  // unique within its suite: the inputs as written
  std::string expected;
  std::string actual;
};

// suite -> case key -> (the library's answer, reason)
using Listed = std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>>;

Listed knownDifferences() {
  Listed listed;
  std::ifstream in(fs::path(TONGWELL_SOURCE_DIR) / "tests" / "conformance" / "known-differences.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = split(line, '\t');
    if (fields.size() == 4) listed[fields[0]][fields[1]] = {fields[2], fields[3]};
  }
  return listed;
}

// Checks every case against the publisher's answer and the list, and prints
// the suite's figures.
void check(const std::string& suite, const std::vector<Case>& cases) {
  static const Listed listed = knownDifferences();
  const auto& differences =
      listed.count(suite) ? listed.at(suite) : std::map<std::string, std::pair<std::string, std::string>>{};
  size_t agreeing = 0;
  size_t explained = 0;
  for (const Case& c : cases) {
    const auto entry = differences.find(c.key);
    if (folded(c.actual) == folded(c.expected)) {
      ++agreeing;
      EXPECT_EQ(entry, differences.end()) << suite << ": listed case now agrees: " << c.key;
      continue;
    }
    if (entry != differences.end() && entry->second.first == c.actual) {
      ++explained;
      continue;
    }
    ADD_FAILURE() << suite << "\t" << c.key << "\t" << c.actual << "\texpected " << c.expected;
  }
  std::cout << suite << ": " << cases.size() << " cases run, " << agreeing << " agree, " << explained
            << " listed with a reason\n";
}

class conformance : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(dataDirectory()))
      GTEST_SKIP() << "No conformance data at " << dataDirectory()
                   << " (set TONGWELL_CONFORMANCE_DATA to the directory of the published suites)";
  }
};

// ---- ICU's locale-matcher test data -----------------------------------------

TEST_F(conformance, IcuLocaleMatcher) {
  std::istringstream text(readFile(dataDirectory() / "icu72-localeMatcherTest.txt"));
  std::vector<Case> cases;
  std::vector<std::string> supported;
  std::optional<std::string> defaultLanguage;
  bool expressible = true;  // favor and threshold settings have no counterpart here
  std::string line;
  std::string group;
  while (std::getline(text, line)) {
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    if (line.rfind("** test:", 0) == 0) {
      group = trimmed(line.substr(8));
      supported.clear();
      defaultLanguage.reset();
      expressible = true;
      continue;
    }
    if (line[0] == '@') {
      const auto equals = line.find('=');
      const std::string name = line.substr(1, equals - 1);
      const std::string value = equals == std::string::npos ? "" : trimmed(line.substr(equals + 1));
      if (name == "supported") supported = split(value, ',');
      if (name == "default")
        defaultLanguage = value.empty() ? std::nullopt : std::optional<std::string>(value);
      if (name == "favor" || name == "threshold") expressible = value.empty() || value == "normal";
      continue;
    }
    const auto arrows = line.find(">>");
    if (arrows == std::string::npos || !expressible) continue;
    const std::vector<std::string> desired = split(line.substr(0, arrows), ',');
    const std::string expected = split(line.substr(arrows + 2), '|').front();
    // The library always answers a language; ICU's "no match" has no counterpart.
    if (expected == "null" || expected.empty()) continue;
    NegotiationOptions options;
    options.defaultLanguage = defaultLanguage.value_or("");
    const Negotiation answer = negotiateLanguage(supported, desired, options);
    cases.push_back({group + ": " + joined(supported) +
                         (defaultLanguage ? " default " + *defaultLanguage : "") + " << " + joined(desired),
                     expected, answer.language});
  }
  check("icu-locale-matcher", cases);
}

// ---- formatjs's fixtures of ICU's matching -------------------------------------

TEST_F(conformance, FormatjsMatchFixtures) {
  const nlohmann::json fixtures =
      nlohmann::json::parse(readFile(dataDirectory() / "formatjs-icu-match-fixtures.json"));
  std::vector<Case> cases;
  for (const nlohmann::json& fixture : fixtures) {
    const auto requested = fixture.at("requested").get<std::vector<std::string>>();
    const auto supported = fixture.at("supported").get<std::vector<std::string>>();
    NegotiationOptions options;
    if (fixture.contains("defaultLocale"))
      options.defaultLanguage = fixture.at("defaultLocale").get<std::string>();
    const Negotiation answer = negotiateLanguage(supported, requested, options);
    cases.push_back({joined(supported) +
                         (options.defaultLanguage.empty() ? "" : " default " + options.defaultLanguage) +
                         " << " + joined(requested),
                     fixture.at("expected").get<std::string>(), answer.language});
  }
  check("formatjs-match", cases);
}

// ---- fluent-langneg's fixtures ---------------------------------------------------

// Only the lookup strategy answers one language, as negotiation does; the
// filtering and matching strategies return lists of another meaning.
TEST_F(conformance, FluentLangnegLookup) {
  std::vector<Case> cases;
  for (const auto& file : fs::directory_iterator(dataDirectory() / "fluent-langneg")) {
    if (file.path().filename().string().rfind("negotiate-", 0) != 0) continue;
    for (const nlohmann::json& fixture : nlohmann::json::parse(readFile(file.path()))) {
      if (fixture.value("strategy", "") != "lookup") continue;
      const auto& input = fixture.at("input");
      const auto requested = input.at(0).get<std::vector<std::string>>();
      const auto available = input.at(1).get<std::vector<std::string>>();
      NegotiationOptions options;
      if (input.size() > 2) options.defaultLanguage = input.at(2).get<std::string>();
      const Negotiation answer = negotiateLanguage(available, requested, options);
      cases.push_back({joined(available) + " default " + options.defaultLanguage + " << " + joined(requested),
                       joined(fixture.at("output").get<std::vector<std::string>>()), answer.language});
    }
  }
  check("fluent-lookup", cases);
}

TEST_F(conformance, FluentLangnegAcceptedLanguages) {
  std::vector<Case> cases;
  for (const nlohmann::json& fixture :
       nlohmann::json::parse(readFile(dataDirectory() / "fluent-langneg" / "accepted_languages.json"))) {
    const std::string header = fixture.at("input").get<std::string>();
    std::vector<std::string> ranges;
    for (const LanguageRange& range : parseAcceptLanguage(header)) ranges.push_back(range.range);
    cases.push_back({header, joined(fixture.at("output").get<std::vector<std::string>>()), joined(ranges)});
  }
  check("fluent-accept-language", cases);
}

// ---- CLDR's likely subtags -------------------------------------------------------

// ICU 72's own expansion, the data the library is built on.
std::string icuExpansion(const std::string& identifier) {
  char buffer[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  char canonical[ULOC_FULLNAME_CAPACITY] = {};
  int32_t parsed = 0;
  uloc_forLanguageTag(identifier.c_str(), canonical, sizeof canonical, &parsed, &status);
  uloc_addLikelySubtags(canonical, buffer, sizeof buffer, &status);
  if (U_FAILURE(status)) return "FAIL";
  char tag[ULOC_FULLNAME_CAPACITY] = {};
  uloc_toLanguageTag(buffer, tag, sizeof tag, false, &status);
  return U_FAILURE(status) ? "FAIL" : tag;
}

TEST_F(conformance, CldrLikelySubtags) {
  std::istringstream text(readFile(dataDirectory() / "cldr44-likelySubtags.txt"));
  std::vector<Case> cases;
  size_t asIcu = 0;
  std::string line;
  while (std::getline(text, line)) {
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::vector<std::string> fields = split(line, ';');
    if (fields.size() < 2) continue;
    const std::string& source = fields[0];
    const std::string expected = fields[1];
    const std::string actual = internal::addLikelySubtagsForLocaleIdentifier(source).value_or("FAIL");
    // The library adds the subtags ICU 72's CLDR 42 data gives; the file is
    // CLDR 44's. Where the two data versions differ, ICU's own answer is the
    // right one here.
    if (folded(actual) != folded(expected) && folded(actual) == folded(icuExpansion(source))) {
      ++asIcu;
      continue;
    }
    cases.push_back({source, expected, actual});
  }
  std::cout << "cldr-likely-subtags: " << asIcu << " cases answered as ICU 72's CLDR 42 data answers them\n";
  check("cldr-likely-subtags", cases);
}

// ---- CLDR's canonicalization -------------------------------------------------------

TEST_F(conformance, CldrCanonicalization) {
  std::istringstream text(readFile(dataDirectory() / "icu72-localeCanonicalization.txt"));
  std::vector<Case> cases;
  size_t sameLocale = 0;
  std::string line;
  while (std::getline(text, line)) {
    line = trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::vector<std::string> fields = split(line, ';');
    if (fields.size() != 2) continue;
    const std::string actual =
        internal::normalizedLanguageIdentifierFromString(fields[0]).value_or("(absent)");
    // Normalization writes the form the library's tables use as keys, which
    // leaves out a script the language is written in alone: the same locale.
    const auto expandedActual = internal::addLikelySubtagsForLocaleIdentifier(actual);
    const auto expandedExpected = internal::addLikelySubtagsForLocaleIdentifier(fields[1]);
    if (folded(actual) != folded(fields[1]) && expandedActual && expandedExpected &&
        folded(*expandedActual) == folded(*expandedExpected) && folded(*expandedActual) != folded(actual)) {
      ++sameLocale;
      continue;
    }
    cases.push_back({fields[0], fields[1], actual});
  }
  std::cout << "cldr-canonicalization: " << sameLocale
            << " cases normalized to the same locale without its likely script\n";
  check("cldr-canonicalization", cases);
}

}  // namespace
}  // namespace tongwell
