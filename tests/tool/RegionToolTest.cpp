// The region commands of the tool: arguments, named and numeric thresholds
// and filters, and the JSON they print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Tool.h"

namespace tongwell {
namespace {

using testing::runTool;

struct ToolCase {
  std::vector<std::string> arguments;
  std::string out;
};

TEST(RegionToolTest, Answers) {
  const std::vector<ToolCase> cases = {
      {{"region-languages", "IN", "--subdivision", "KA", "--threshold", "minimum"},
       "[\"kn\",\"ur\",\"te\"]\n"},
      {{"region-languages", "be", "--threshold", "minimum"}, "[\"nl\",\"fr\",\"de\"]\n"},
      {{"region-languages", "BE", "--threshold", "popular"}, "[]\n"},
      {{"region-languages", "IN", "--subdivision", "KA", "--threshold", "7"},
       "[\"kn\",\"ur\",\"te\",\"hi\",\"hi-Latn\",\"mr\",\"ta\",\"tcy\"]\n"},
      {{"region-languages", "IN", "--subdivision", "", "--threshold", "1"},
       "[\"hi\",\"hi-Latn\",\"bn\",\"te\",\"mr\",\"ta\",\"ur\",\"gu\",\"kn\",\"ml\",\"or\",\"pa\",\"en\"]\n"},
      {{"region-languages", "IN", "--subdivision", "JK", "--threshold", "popular", "--filter", "keyboard"},
       "[\"ur\",\"ks-Deva\"]\n"},
      {{"region-languages", "QQ", "--threshold", "minimum"}, "null\n"},
      {{"region-languages", "QQ", "--threshold", "minimum", "--filter", "system"}, "[]\n"},
      {{"region-languages", "QQ", "--threshold", "minimum", "--filter", "9"}, "null\n"},
      {{"regions-for-language", "qqq"}, "[]\n"},
      {{"exemplar-region", "en"}, "null\n"},
      {{"exemplar-region", "en_GB"}, "\"GB\"\n"},
      {{"exemplar-region", "fr"}, "\"FR\"\n"},
      {{"containing-continent", "US"}, "\"019\"\n"},
      {{"containing-continent", "us"}, "null\n"},
      {{"containing-region", "US"}, "\"021\"\n"},
      {{"containing-region", "001"}, "null\n"},
      {{"top-level-domains", "--locale", "zh_CN", "--punycode"}, "[\"cn\",\"xn--fiqs8s\",\"xn--fiqz9s\"]\n"},
      {{"top-level-domains", "--locale", "zh_CN"}, "[\"cn\",\"中国\",\"中國\"]\n"},
      {{"top-level-domains", "--locale", "en"}, "null\n"},
      {{"--text", "top-level-domains", "--locale", "en_GB"}, "gb\nuk\n"},
  };
  for (const ToolCase& row : cases) {
    std::string command;
    for (const std::string& argument : row.arguments) command += argument + " ";
    SCOPED_TRACE(command);
    const auto result = runTool(row.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, row.out);
  }
}

TEST(RegionToolTest, Lists) {
  const auto keyboards = runTool({"keyboard-languages"});
  EXPECT_EQ(keyboards.status, 0);
  EXPECT_TRUE(keyboards.out.starts_with("[\"ain\",\"ak\",\"am\","));
  EXPECT_NE(keyboards.out.find("\"ff_Adlm\""), std::string::npos);

  const auto regions = runTool({"supported-regions"});
  EXPECT_EQ(regions.status, 0);
  EXPECT_TRUE(regions.out.starts_with("[\"AD\",\"AE\","));
  EXPECT_NE(regions.out.find("\"US\""), std::string::npos);
  EXPECT_EQ(regions.out.find("\"SY\""), std::string::npos);
  EXPECT_EQ(regions.out.find("\"KP\""), std::string::npos);

  const auto continents = runTool({"--text", "continents"});
  EXPECT_EQ(continents.status, 0);
  EXPECT_NE(continents.out.find("150\n"), std::string::npos);
}

TEST(RegionToolTest, ErrorsOfUse) {
  const std::vector<std::vector<std::string>> cases = {
      {"region-languages"},
      {"region-languages", "IN", "--threshold", "strict"},
      {"region-languages", "IN", "--filter", "1x"},
      {"top-level-domains"},
      {"containing-region"},
      {"regions-for-language", "de", "--threshold", ""},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.front() + " " + (arguments.size() > 1 ? arguments.back() : ""));
    const auto result = runTool(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace tongwell
