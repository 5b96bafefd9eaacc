/*
 * Checks which paths, download addresses and indexes a Modrinth pack may have, and which loader
 * version an export names. The index tests go through index_refusal, which merges one change into
 * an accepted index, zips it and returns the reader's error text. Limits are tested in pairs, with
 * the last value allowed and the first one refused.
 */
#include "mods/modpacks/pack_download.h"
#include "mods/modpacks/pack_index.h"
#include "mods/modpacks/pack_path.h"
#include "mods_fixture.h"
#include "settings/folders.h"

namespace orvel {
namespace {

using PackIndexTest = AppTest;

// The path has exactly `parts` components, for counts from 2 up: 16 gives "config", fourteen
// folders and the file.
std::string nested_config(size_t parts) {
  std::string path = "config/";
  for (size_t folder = 2; folder < parts; ++folder)
    path += "a/";
  return path + "a.txt";
}

// "config/.txt" takes 11 bytes, so 500 leaves 489 letters. A count below 11 would wrap around.
std::string config_of_length(size_t bytes) {
  return "config/" + std::string(bytes - std::string_view("config/.txt").size(), 'a') + ".txt";
}

// The failure's sentence, or nothing when the index is accepted.
std::string index_refusal(const Json& changes, std::string_view profile = PROFILE) {
  auto index = Json::parse(R"({"formatVersion": 1, "game": "minecraft", "versionId": "1", "name": "Pack",
                               "files": [], "dependencies": {"minecraft": "1.20.1"}})");
  // A merge patch adds to nested objects, replaces arrays whole and removes a key whose new value
  // is null. So a loader can be added while "minecraft" stays, and a null name tests a missing
  // one.
  index.merge_patch(changes);
  auto archive = ZipReader::from_bytes(zip_bytes({{"modrinth.index.json", index.dump()}}));
  try {
    read_pack_index(archive, profile);
    return "";
  } catch (const Error& failure) {
    return failure.what();
  }
}

TEST(PackPath, AllowsOnlyContentAndConfiguration) {
  for (const auto& path :
       Texts{"mods/a.JAR", "resourcepacks/Bob's #1.zip", "shaderpacks/a.zip", "config/x/y/z.json5",
             "defaultconfigs/a.toml", "config/COM10.json", nested_config(16), config_of_length(500)}) {
    EXPECT_EQ(pack_relative_path(path), Path(path));
  }
  // CON and COM1 are device names on Windows even with an extension, while COM10 above is an
  // ordinary name. The folder's own letter case counts, though that of the .jar ending doesn't.
  for (const auto& path :
       Texts{"options.txt",           "Mods/a.jar",      "mods/sub/a.jar",    "mods/a.zip",       "mods/a.jar.disabled",
             "mods/orvel-client.jar", "mods/a#1.jar",    "saves/w/level.dat", "config/run.sh",    "config/txt",
             "config/.hidden.cfg",    "config/a./b.cfg", "config/a /b.cfg",   "config/../a.txt",  "/config/a.txt",
             "config//a.txt",         "config/a\\b.txt", "config/con.txt",    "config/COM1.json", nested_config(17),
             config_of_length(501)}) {
    EXPECT_FALSE(pack_relative_path(path)) << path;
  }
}

TEST(PackUrl, AllowsOnlyTheListedHostsOverHttps) {
  for (const auto* url : {"https://cdn.modrinth.com/a.jar", "https://GitHub.com:443/a"})
    EXPECT_TRUE(is_allowed_pack_url(url)) << url;
  // Each is one step away from an allowed address: plain http, another port, a user name, a
  // subdomain, a listed host used as a prefix, a backslash that some parsers read as a slash, and
  // no scheme.
  for (const auto* url :
       {"http://github.com/a", "https://github.com:8443/a", "https://me@github.com/a", "https://gist.github.com/a",
        "https://github.com.evil.example/a", "https://evil.example\\@github.com/a", "github.com/a"}) {
    EXPECT_FALSE(is_allowed_pack_url(url)) << url;
  }
}

TEST_F(PackIndexTest, MustBeWellFormedAndBounded) {
  const auto file = Json::parse(R"({"path": "a", "hashes": {}, "downloads": [], "fileSize": 1})");
  const auto* unsupported = "Unsupported or oversized Modrinth index.";
  EXPECT_EQ(index_refusal({{"files", Json::array_t(1000, file)}}), "");
  EXPECT_EQ(index_refusal({{"files", Json::array_t(1001, file)}}), unsupported);
  EXPECT_EQ(index_refusal({{"formatVersion", 2}}), unsupported);
  EXPECT_EQ(index_refusal({{"game", "Minecraft"}}), unsupported);
  EXPECT_EQ(index_refusal({{"name", nullptr}}), "Invalid Modrinth index.");
  // The summary alone is 2 MiB. An index that is too large to read is reported like an absent one.
  EXPECT_EQ(index_refusal({{"summary", std::string(2 << 20, 'a')}}), "This archive has no Modrinth index.");
}

TEST_F(PackIndexTest, MustFitTheProfile) {
  const auto with = [](const char* key, Json value) { return Json{{"dependencies", {{key, value}}}}; };
  const auto* other_loader = "This pack needs a different mod loader.";
  // The "-forge" ending of the profile decides its loader; without it, Forge is refused.
  EXPECT_EQ(index_refusal(with("forge", "47"), "1.20.1-forge"), "");
  EXPECT_EQ(index_refusal(with("forge", "47")), other_loader);
  EXPECT_EQ(index_refusal(with("fabric-loader", "0.16"), "1.20.1-forge"), other_loader);
  EXPECT_EQ(index_refusal(with("quilt-loader", "1")), other_loader);
  EXPECT_THAT(index_refusal(with("minecraft", "1.21")), testing::HasSubstr("targets Minecraft 1.21."));
  EXPECT_THAT(index_refusal(with("minecraft", nullptr)), testing::HasSubstr("targets Minecraft unknown."));
}

TEST_F(PackIndexTest, AnExportNamesTheInstalledLoader) {
  // The version is looked for in several places. "build" loses its game version, so
  // "1.20.1-47.3.0" gives 47.3.0; where it can't be used, as with "a b", the Forge library's name
  // serves, and an id may serve too. The last case names game version 1.21, so it gives nothing
  // for a 1.20.1 profile.
  const struct {
    bool forge;
    const char* installed;
    std::optional<std::string> version;
  } cases[] = {
      {true, R"({"build": "1.20.1-47.3.0"})", "47.3.0"},
      {true, R"({"build": "a b", "profile": {"libraries": [{"name": "net.minecraftforge:forge:1.20.1-47.1"}]}})",
       "47.1"},
      {true, R"({"profile": {"id": "1.20.1-forge-47.2"}})", "47.2"},
      {true, R"({"id": "1.20.1-Forge10.13"})", "10.13"},
      {true, "damaged", std::nullopt},
      {false, R"({"id": "legacy-fabric-loader-0.15.0-1.20.1"})", "0.15.0"},
      {false, R"({"id": "fabric-loader-0.15.0-1.21"})", std::nullopt},
  };
  for (const auto& each : cases) {
    // Each case overwrites the file of the one before. Forge and Fabric use different file names,
    // so what the Forge cases leave behind doesn't answer for Fabric.
    put_file(game_dir(app) / "versions/1.20.1" / (each.forge ? "forge.json" : "1.20.1-loader.json"), each.installed);
    const auto version = attempt([&] {
      const auto dependencies = export_pack_dependencies(app, each.forge ? "1.20.1-forge" : PROFILE);
      return dependencies.at(each.forge ? "forge" : "fabric-loader");
    });
    EXPECT_EQ(version, each.version) << each.installed;
  }
}

}  // namespace
}  // namespace orvel
