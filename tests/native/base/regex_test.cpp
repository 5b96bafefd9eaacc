#include "base/regex.h"

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(Regex, FindsGroups) {
  const auto match = Regex(R"((?i)(x)?MOD (\w+)( v2)?)").find("a mod Größe!").value();
  EXPECT_EQ(match.start, 2);
  EXPECT_THAT(match.groups, testing::ElementsAre("mod Größe", std::nullopt, "Größe", std::nullopt));
  EXPECT_FALSE(Regex("^a$").matches("a\n"));
  EXPECT_FAILS(Regex("("), testing::StartsWith("invalid pattern"));
}

TEST(Regex, ReplacesEveryMatchEvenAmongInvalidBytes) {
  EXPECT_EQ(Regex(R"((\w+)=\d+)").replace_all("a=1 \xff b=22", "$1=$$$"), "a=$$ \xff b=$$");
  EXPECT_EQ(Regex("x*").replace_all("äb", "-"), "-ä-b-");
}

TEST(Regex, CopesWithHugeLinesAndReportsARunawaySearch) {
  const std::string line(300'000, 'a');
  EXPECT_EQ(Regex("^(?:a|bc)*$").find(line).value().end, line.size());
  EXPECT_FAILS(Regex("^(a|aa)+$").matches(line.substr(0, 100) + "!"), testing::StartsWith("the search failed"));
}

}  // namespace
}  // namespace orvel
