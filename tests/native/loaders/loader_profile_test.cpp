#include "loaders/loader_libraries.h"
#include "loaders/profile_files.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

LoaderProfile profile_with(std::string_view libraries) {
  return parse_record<LoaderProfile>(
      fmt::format(R"({{"id":"p","mainClass":"M","type":1,"arguments":null,"libraries":[{}]}})", libraries));
}

ResolvedLibraries resolve(std::string_view libraries, const GameHost& host = LINUX_HOST) {
  return resolve_loader_libraries("/game", profile_with(libraries), "https://default.test/", "skipped:me:1", host);
}

TEST(LoaderLibraries, MainJarsComeFromTheirOwnAddressTheirRepositoryOrTheDefault) {
  const auto items = resolve(R"(
    {"name":"a.b:c:1", "sha1":"aa", "size":5},
    {"name":"skipped:me:1"},
    {"name":"only:mac:1", "rules":[{"action":"allow","os":{"name":"osx"}}]},
    {"name":"a:b:1:x:y@zip", "url":"http://files.minecraftforge.net/maven/"},
    {"name":"a:b:2", "sha1":"old", "size":7, "downloads":{"artifact":{"path":"p/q.jar","url":"","sha1":"new"}}},
    {"name":"a:b:3", "downloads":{"artifact":{"url":"https://own.test/b.jar"}}})")
                         .items;

  std::vector<std::string> described;
  for (const auto& item : items)
    described.push_back(
        fmt::format("{} {} {} {}", item.url, item.path, item.sha1.value_or("-"), item.size.value_or(0)));
  EXPECT_THAT(described,
              ElementsAre("https://default.test/a/b/c/1/c-1.jar /game/libraries/a/b/c/1/c-1.jar aa 5",
                          "https://maven.minecraftforge.net/a/b/1/b-1-x.zip /game/libraries/a/b/1/b-1-x.zip - 0",
                          "https://default.test/p/q.jar /game/libraries/p/q.jar new 7",
                          "https://own.test/b.jar /game/libraries/a/b/3/b-3.jar - 0"));
}

TEST(LoaderLibraries, ANativesOnlyLibraryYieldsJustTheHostsJar) {
  const auto* library = R"({"name":"a:b:1", "sha1":"of the main jar", "natives":{"windows":"natives-${arch}"},
                            "extract":{"exclude":["META-INF/"]}})";
  EXPECT_TRUE(resolve(library).items.empty());

  const auto resolved = resolve(library, WINDOWS_HOST);
  ASSERT_EQ(resolved.items.size(), 1u);
  ASSERT_EQ(resolved.natives.size(), 1u);
  EXPECT_EQ(resolved.items[0].sha1, std::nullopt);
  EXPECT_EQ(resolved.natives[0].path, "/game/libraries/a/b/1/b-1-natives-64.jar");
  EXPECT_THAT(resolved.natives[0].exclude, ElementsAre("META-INF/"));
}

TEST(LoaderLibraries, RefusesWhatCouldLeaveTheLibrariesFolderOrHttps) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name":"a::1"})", "The loader manifest contains an invalid Maven coordinate."},
      {R"({"name":"a.b:c:../x"})", "The loader manifest contains an unsafe file path."},
      {R"({"name":"a:b:1","downloads":{"artifact":{"path":"/etc/x","url":""}}})",
       "The loader manifest contains an unsafe file path."},
      {R"({"name":"a:b:1","url":"http://plain.test"})", "Downloads require HTTPS"}};
  for (const auto& [library, sentence] : cases)
    EXPECT_FAILS(resolve(library), StartsWith(sentence)) << library;
}

TEST(LoaderProfileFiles, FabricKeepsTheRecordsOrderAndForgeSortsItsKeys) {
  const TempDir game;
  const VersionFiles version(game.path(), "1.8.9");
  create_folders(version.folder());
  const auto profile = profile_with(R"({"name":"a:b:1"})");
  const auto compact = [&](std::string_view name) {
    return nlohmann::ordered_json::parse(read_file(version.folder() / name)).dump();
  };

  save_fabric_profile(version, profile);
  EXPECT_EQ(compact("1.8.9-loader.json"),
            R"({"id":"p","mainClass":"M","libraries":[{"name":"a:b:1","url":null,"clientreq":null,"sha1":null,)"
            R"("size":null,"rules":null,"natives":null,"extract":null,"downloads":null}]})");

  save_forge_profile(version, "11.15", profile);
  EXPECT_THAT(compact("forge.json"),
              StartsWith(R"({"build":"11.15","profile":{"id":"p","libraries":[{"clientreq":null,)"));
  EXPECT_EQ(read_installed_forge_build(version), "11.15");
}

}  // namespace
}  // namespace orvel
