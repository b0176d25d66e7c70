#include <gtest/gtest.h>

#include <string>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

void expectContains(const std::string& report, const std::string& line) {
  EXPECT_NE(report.find(line), std::string::npos) << "missing: " << line << "\nin:\n" << report;
}

TEST(OverviewToolTest, ReportsOnTheGivenLanguagesAndRegion) {
  const auto result = runTool({"overview", "--languages", "fr-CA,en-US", "--region", "CA"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.rfind("Tongwell 74.0 overview\n", 0), 0u);
  expectContains(result.out, "Your languages, named in fr-CA:\n");
  expectContains(result.out, "  fr-CA          français (Canada)  [À]\n");
  expectContains(result.out, "Minimized list: fr-CA, fr");
  expectContains(result.out, "Languages of CA (Canada):\n");
  expectContains(result.out, "    fr           français\n");
  expectContains(result.out, "Abbreviations: FR CA, EN US\n");
}

TEST(OverviewToolTest, DefaultsToTheUsersSettings) {
  const auto result = runTool({"overview"}, {{"LANG", "de_AT.UTF-8"}});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "Your languages, named in de-AT:\n");
  expectContains(result.out, "Languages of AT (Österreich):\n");
  expectContains(result.out, "Device language: de-AT\n");
}

TEST(OverviewToolTest, LanguageIsHonouredUnderTheCUtf8Locale) {
  const auto result = runTool({"overview"}, {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "Your languages, named in de:\n");
  const auto plainC = runTool({"overview"}, {{"LANG", "C"}, {"LANGUAGE", "de"}});
  expectContains(plainC.out, "Your languages, named in en-US:\n");
}

TEST(OverviewToolTest, TheRegionIsReadInAnyLetterCase) {
  const auto result = runTool({"overview", "--languages", "fr-CH, de-CH", "--region", "ch"});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "  de-CH          allemand (Suisse)  [Ä]\n");
  expectContains(result.out, "Languages of CH (Suisse):\n");
}

TEST(OverviewToolTest, AnUnknownRegionIsSaidSo) {
  const auto result = runTool({"overview", "--languages", "en", "--region", "QQ"});
  ASSERT_EQ(result.status, 0) << result.err;
  expectContains(result.out, "  all: (the region is unknown)\n");
}

}  // namespace
}  // namespace tongwell
