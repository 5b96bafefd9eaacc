#include "loaders/client_builds.h"

#include "support/test_app.h"

namespace orvel {
namespace {

ClientBuild build_for(std::string version, std::optional<std::string> channel, std::string name = "") {
  return {.version = version,
          .url = "https://cdn.test/c.jar",
          .sha1 = std::string(40, 'A'),
          .size = 1,
          .channel = channel,
          .build = name};
}

TEST(ClientBuilds, TheChannelFollowsTheSettings) {
  const std::pair<const char*, const char*> cases[] = {{R"({"clientChannel":7})", "stable"},
                                                       {R"({"clientChannel":"beta"})", "beta"},
                                                       {R"({"clientChannel":"dev","devChannel":"true"})", "stable"},
                                                       {R"({"clientChannel":"dev","devChannel":true})", "dev"}};
  for (const auto& [settings, channel] : cases)
    EXPECT_EQ(client_channel(parse_json(settings)), channel) << settings;
  EXPECT_FAILS(client_channel({{"clientChannel", "Beta"}}), "The configured Orvel client channel is invalid.");
}

TEST(ClientBuilds, ABuildThatCannotBeVerifiedOrSafelyFetchedIsPassedOver) {
  ClientBuilds builds(4, build_for("1.8.9", "beta"));
  builds[0].size = 0;
  builds[1].sha1.pop_back();
  builds[2].sha256 = "abc";
  builds[3].url = "http://cdn.test/c.jar";
  EXPECT_FALSE(select_client_build(builds, "1.8.9", "beta"));
}

TEST(ClientBuilds, AChannelFallsBackToStableAndToNothingElse) {
  const ClientBuilds builds{build_for("1.21", "dev"),     build_for("1.8.9", {}, "first"),
                            build_for("1.8.9", "stable"), build_for("1.8.9", "beta", "beta"),
                            build_for("1.20", "beta"),    build_for("1.21", "stable"),
                            build_for("../x", {})};
  EXPECT_EQ(select_client_build(builds, "1.8.9", "beta").value().build, "beta");
  EXPECT_EQ(select_client_build(builds, "1.8.9", "dev").value().build, "first");
  EXPECT_THAT(client_build_versions(builds, "stable"), testing::ElementsAre("1.21", "1.8.9"));
  EXPECT_THAT(client_build_versions(builds, "beta"), testing::ElementsAre("1.21", "1.8.9", "1.20"));
}

}  // namespace
}  // namespace orvel
