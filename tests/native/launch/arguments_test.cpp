/*
 * Builds launch arguments, class paths and asset folders from small JSON documents and compares
 * them with exact lists. documents_of parses the version's metadata and an optional loader
 * profile; own_arguments feeds them to build_launch_arguments with a fixed player, game folder and
 * library, and cuts off what launches have in common. The paths under /g need not exist for this,
 * whereas build_classpath refuses a library whose file is missing, so its test creates the files
 * first.
 */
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
  // The name is itself a placeholder and the token a single letter, so a second round of filling
  // would show up as `t` in the game arguments.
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
  // The cuts go by position: three options in front and four arguments at the end. Another common
  // argument would shift the lists expected below, so both numbers must follow it.
  arguments.jvm.erase(arguments.jvm.begin(), arguments.jvm.begin() + 3);
  arguments.game.resize(arguments.game.size() - 4);
  return arguments;
}

TEST(LaunchArguments, FollowTheRulesOfTheHost) {
  // An entry without a matching rule is left out, and the last matching rule decides: on Linux
  // only `allow` applies to -others, on Windows the later `disallow` takes it away. The number 5
  // inside a value list is dropped because it is no text. A rule that asks for `demo` to be false
  // matches, as no demo is being launched.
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
  // The two spaces yield no empty argument. An unknown name and an unclosed brace stay as written,
  // user_properties becomes an empty object, and the account type microsoft is passed on as msa.
  const auto documents = documents_of(R"({"mainClass": "Main", "minecraftArguments":
    "${auth_player_name}  ${user_type}:${auth_session} ${unknown}${user_properties} ${open"})");
  EXPECT_THAT(own_arguments(documents).game, ElementsAre("${auth_access_token}", "msa:t", "${unknown}{}", "${open"));
}

TEST(LaunchArguments, AnOldVersionKeepsItsOwnUnderALoaderWithTemplates) {
  constexpr auto OLD = R"({"mainClass": "Main", "minecraftArguments": "--old"})";
  // The old version has no JVM template, so the library path and class path are put in for it,
  // ahead of the loader's -Dx.
  const auto added = own_arguments(documents_of(OLD, R"({"arguments": {"jvm": ["-Dx"], "game": ["--new"]}})"));
  EXPECT_THAT(added.jvm, ElementsAre("-Djava.library.path=/g/versions/1.12/natives", "-cp",
                                     "/g/a.jar:/g/versions/1.12/1.12.jar", "-Dx", "Main"));
  EXPECT_THAT(added.game, ElementsAre("--old", "--new"));

  // A loader with its own minecraftArguments takes over both lists, so --old and the default class
  // path vanish.
  const auto replaced = own_arguments(
      documents_of(OLD, R"({"mainClass": "L", "minecraftArguments": "--own", "arguments": {"jvm": ["-cp", "x"]}})"));
  EXPECT_THAT(replaced.jvm, ElementsAre("-cp", "x", "L"));
  EXPECT_THAT(replaced.game, ElementsAre("--own"));

  // A main class that is no text fails instead of falling back to the version's Main.
  EXPECT_FAILS(own_arguments(documents_of(OLD, R"({"mainClass": 5})")), "Minecraft metadata has no main class.");
}

// As the version documents of 1.7 to today carry it.
std::string with_logging(std::string_view document, std::string_view file = R"({"id": "client-1.12.xml",
    "sha1": "bd65e7d2e3c237be76cfbef4c2405033d7f91521", "size": 888, "url": "https://example.org/client-1.12.xml"})") {
  // The document is cut at its last brace and closed again behind the new member, so it must
  // already have a member or the comma would break the JSON. Doubled braces are fmt's way to write
  // one: the six at the end close client, logging and the document.
  return fmt::format(
      R"({}, "logging": {{"client": {{"argument": "-Dlog.file=${{path}}", "file": {}, "type": "x"}}}}}})",
      document.substr(0, document.rfind('}')), file);
}

TEST(LaunchArguments, HandTheGameTheVersionsLoggingConfigurationLast) {
  constexpr auto MODERN = R"({"mainClass": "Main", "arguments": {"jvm": ["-Dv"]}})";
  constexpr auto OLD = R"({"mainClass": "Main", "minecraftArguments": "--old"})";
  constexpr auto LOADER = R"({"mainClass": "Knot", "inheritsFrom": "1.12", "arguments": {"jvm": ["-Dl"]}})";
  const std::string logging = "-Dlog.file=/g/assets/log_configs/client-1.12.xml";
  // The option comes after the JVM arguments of version and loader and right before the main
  // class. Only the version's metadata is asked: in the fourth case the loader profile carries the
  // member, and it is ignored.
  const std::vector<std::pair<LaunchDocuments, std::vector<std::string>>> cases{
      {documents_of(with_logging(MODERN)), {"-Dv", logging, "Main"}},
      {documents_of(with_logging(OLD)),
       {"-Djava.library.path=/g/versions/1.12/natives", "-cp", "/g/a.jar:/g/versions/1.12/1.12.jar", logging, "Main"}},
      {documents_of(with_logging(MODERN), LOADER), {"-Dv", "-Dl", logging, "Knot"}},
      {documents_of(MODERN, with_logging(LOADER)), {"-Dv", "-Dl", "Knot"}},
      {documents_of(R"({"mainClass": "Main", "arguments": {"jvm": ["-Dv"]}, "logging": {}})"), {"-Dv", "Main"}},
  };
  for (const auto& [documents, jvm] : cases) {
    EXPECT_THAT(own_arguments(documents).jvm, ElementsAreArray(jvm)) << documents.metadata.dump();
  }
}

TEST(LaunchArguments, RefuseAMalformedLoggingConfiguration) {
  constexpr auto VERSION = R"({"mainClass": "Main"})";
  const std::map<std::string, std::string> refusals{
      {R"({"id": "../../x.xml", "sha1": "bd65e7d2e3c237be76cfbef4c2405033d7f91521", "size": 1, "url": ""})",
       "The Minecraft manifest contains an unsafe file path."},
      {R"({"id": "x.xml", "sha1": "0123", "size": 1, "url": ""})",
       "Minecraft metadata has an invalid logging configuration."},
      {R"({"id": "x.xml", "size": 1, "url": ""})",
       "Minecraft metadata has an invalid logging configuration: missing field `sha1`"},
  };
  for (const auto& [file, sentence] : refusals) {
    EXPECT_FAILS(own_arguments(documents_of(with_logging(VERSION, file))), testing::StartsWith(sentence)) << file;
  }
}

TEST(LaunchArguments, QuickPlayBeginsWith1_20) {
  const ServerAddress server{.host = "mc", .port = 7};
  // Parts compare as numbers: 26.1 lies beyond 1.20, and 1.8.9 before it because 8 is less than
  // 20. A snapshot name such as 25w14a and a bare 1 get the older form.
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
  // g:lib:2 displaces g:lib:1 and stands behind the version's libraries, but g:own:2@zip does not
  // displace g:own:1. The twin names a path already listed and is dropped, and the mac, natives
  // and data entries add nothing. A classifier ends up in the file name: a.b:c:1:linux becomes
  // a/b/c/1/c-1-linux.jar.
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
  // Without an id the index goes by the `assets` name, and map_to_resources in that file moves the
  // root to the virtual folder.
  EXPECT_EQ(resolve(R"({"assetIndex": {}, "assets": "legacy"})").root, game / "assets/virtual/legacy");
  EXPECT_FAILS(resolve(R"({"assets": "legacy"})"), "Minecraft metadata has no asset index.");
  EXPECT_FAILS(resolve(R"({"assetIndex": {"id": "../x"}})"), "Minecraft metadata has an invalid asset index.");
}

}  // namespace
}  // namespace orvel
