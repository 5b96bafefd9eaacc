#include "launch/arguments.h"

#include "launch/classpath.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

LaunchDocuments documents_of(std::string_view metadata, std::string_view loader_profile = "null") {
  return {parse_json(metadata), parse_json(loader_profile)};
}

// Without the options and the window size that every launch has.
LaunchArguments own_arguments(const LaunchDocuments& documents, const GameHost& host = LINUX_HOST) {
  const VersionFiles version("/g", "1.12");
  const LaunchCredentials player{
      .name = "${auth_access_token}", .account_type = "microsoft", .access_token = Secret("t")};
  const auto settings = apply_launch_profile(Json::object(), "p");
  auto arguments = build_launch_arguments({.host = host,
                                           .game_dir = "/g",
                                           .version = version,
                                           .loader = "vanilla",
                                           .documents = documents,
                                           .credentials = player,
                                           .settings = settings,
                                           .libraries = {"/g/a.jar"}});
  arguments.jvm.erase(arguments.jvm.begin(), arguments.jvm.begin() + 3);
  arguments.game.resize(arguments.game.size() - 4);
  return arguments;
}

TEST(LaunchArguments, FollowTheRulesOfTheHost) {
  const auto documents = documents_of(R"({"mainClass": "Main", "arguments": {"jvm": [
    {"rules": [{"action": "allow", "os": {"name": "windows", "version": "^10"}}], "value": ["-windows", 5]},
    {"rules": [{"action": "allow"}, {"action": "disallow", "os": {"name": "windows"}}], "value": "-others"},
    {"rules": [{"action": "allow", "os": {"arch": "x86"}}], "value": "-x86"},
    {"rules": [{"action": "allow", "features": {"demo": true}}], "value": "-demo"},
    {"rules": [{"action": "allow", "features": {"demo": false}}], "value": "${classpath}"}]}})");
  EXPECT_THAT(own_arguments(documents).jvm, ElementsAre("-others", "/g/a.jar:/g/versions/1.12/1.12.jar", "Main"));
  EXPECT_THAT(own_arguments(documents, WINDOWS_HOST).jvm,
              ElementsAre("-windows", "/g/a.jar;/g/versions/1.12/1.12.jar", "Main"));
}

TEST(LaunchArguments, FillKnownPlaceholdersOnce) {
  const auto documents = documents_of(R"({"mainClass": "Main", "minecraftArguments":
    "${auth_player_name}  ${user_type}:${auth_session} ${unknown}${user_properties} ${open"})");
  EXPECT_THAT(own_arguments(documents).game, ElementsAre("${auth_access_token}", "msa:t", "${unknown}{}", "${open"));
}

TEST(LaunchArguments, AnOldVersionKeepsItsOwnUnderALoaderWithTemplates) {
  constexpr auto OLD = R"({"mainClass": "Main", "minecraftArguments": "--old"})";
  const auto added = own_arguments(documents_of(OLD, R"({"arguments": {"jvm": ["-Dx"], "game": ["--new"]}})"));
  EXPECT_THAT(added.jvm, ElementsAre("-Djava.library.path=/g/versions/1.12/natives", "-cp",
                                     "/g/a.jar:/g/versions/1.12/1.12.jar", "-Dx", "Main"));
  EXPECT_THAT(added.game, ElementsAre("--old", "--new"));

  const auto replaced = own_arguments(
      documents_of(OLD, R"({"mainClass": "L", "minecraftArguments": "--own", "arguments": {"jvm": ["-cp", "x"]}})"));
  EXPECT_THAT(replaced.jvm, ElementsAre("-cp", "x", "L"));
  EXPECT_THAT(replaced.game, ElementsAre("--own"));

  EXPECT_FAILS(own_arguments(documents_of(OLD, R"({"mainClass": 5})")), "Minecraft metadata has no main class.");
}

TEST(LaunchArguments, QuickPlayBeginsWith1_20) {
  const ServerAddress server{.host = "mc", .port = 7};
  for (const auto* version : {"1.20", "1.21.11", "26.1"}) {
    EXPECT_THAT(quick_play_arguments(server, version), ElementsAre("--quickPlayMultiplayer", "mc:7")) << version;
  }
  for (const auto* version : {"1.19.4", "1.8.9", "25w14a", "1"}) {
    EXPECT_THAT(quick_play_arguments(server, version), ElementsAre("--server", "mc", "--port", "7")) << version;
  }
}

TEST(Classpath, TheLoadersLibraryReplacesTheVersions) {
  const TempDir game;
  const std::vector<Path> expected{game / "libraries/own.jar", game / "libraries/a/b/c/1/c-1-linux.jar",
                                   game / "libraries/g/lib/2/lib-2.jar"};
  for (const auto& path : expected) {
    put_file(path);
  }
  const auto documents = documents_of(R"({"libraries": [
    {"name": "g:lib:1"},
    {"name": "g:own:1", "downloads": {"artifact": {"path": "own.jar"}}},
    {"name": "g:mac:1", "rules": [{"action": "allow", "os": {"name": "osx"}}]},
    {"name": "g:natives:1", "natives": {"linux": "natives-linux"}},
    {"name": "g:data:1@zip"},
    {"name": "a.b:c:1:linux"},
    {"name": "g:twin:1", "downloads": {"artifact": {"path": "own.jar"}}}]})",
                                      R"({"libraries": [{"name": "g:lib:2"}, {"name": "g:own:2@zip"}]})");
  EXPECT_THAT(build_classpath(game.path(), documents, LINUX_HOST), ElementsAreArray(expected));
}

TEST(Classpath, RefusesBadLibraries) {
  const std::map<std::string, std::string> refusals{
      {"{}", "Minecraft metadata contains no library list."},
      {"[{}]", "Minecraft metadata contains a library without a name."},
      {R"([{"name": "a:b"}])", "Minecraft metadata contains an invalid Maven coordinate."},
      {R"([{"name": "a", "downloads": {"artifact": {"path": "../x.jar"}}}])",
       "Minecraft metadata contains an unsafe path."},
      {R"([{"name": "a:b:1"}])", "A required Minecraft library is missing: a/b/1/b-1.jar"}};
  for (const auto& [libraries, sentence] : refusals) {
    EXPECT_FAILS(build_classpath("/g", documents_of(R"({"libraries":)" + libraries + "}"), LINUX_HOST), sentence);
  }
}

TEST(LaunchAssets, OldVersionsReadThemByName) {
  const TempDir game;
  put_file(game / "assets/indexes/legacy.json", R"({"map_to_resources": true})");
  const auto resolve = [&](std::string_view metadata) { return resolve_assets(game.path(), parse_json(metadata)); };
  EXPECT_EQ(resolve(R"({"assetIndex": {}, "assets": "legacy"})").root, game / "assets/virtual/legacy");
  EXPECT_FAILS(resolve(R"({"assets": "legacy"})"), "Minecraft metadata has no asset index.");
  EXPECT_FAILS(resolve(R"({"assetIndex": {"id": "../x"}})"), "Minecraft metadata has an invalid asset index.");
}

}  // namespace
}  // namespace orvel
