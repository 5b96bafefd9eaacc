#include "base/semver.h"

#include <gmock/gmock.h>

namespace orvel {
namespace {

TEST(SemanticVersion, OrdersByPrecedence) {
  SemanticVersion previous;
  for (const auto* text : {"0.9.0", "0.80.41", "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta.2",
                           "1.0.0-beta.11", "1.0.0-rc-1+build.007", "1.0.0"}) {
    const auto version = SemanticVersion::parse(text).value();
    EXPECT_EQ(version.text(), text);
    EXPECT_TRUE(previous < version) << text;
    previous = version;
  }
  EXPECT_TRUE(SemanticVersion::parse("1.0.0+other") == previous);
}

TEST(SemanticVersion, ReadsStrictly) {
  for (const auto* text : {"", "1.2", "1.2.3.4", "v1.2.3", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.3+a..b", "1.2.3 "})
    EXPECT_FALSE(SemanticVersion::parse(text)) << text;
}

}  // namespace
}  // namespace orvel
