// `modrinth.index.json`, the table of contents of a .mrpack archive.
#pragma once

#include "bridge/app_handle.h"
#include "io/zip.h"
#include "mods/modrinth/records.h"

namespace orvel {

inline constexpr std::string_view PACK_INDEX_NAME = "modrinth.index.json";
inline constexpr std::string_view PACK_OVERRIDES = "overrides/";
inline constexpr std::string_view PACK_FILTER_NAME = "Modrinth modpack";
inline constexpr uint32_t PACK_FORMAT_VERSION = 1;
// Both the index's `game` and the key of its version among the dependencies.
inline constexpr const char* PACK_GAME = "minecraft";

// A file to download.
struct PackFile {
  std::string path;
  FileHashes hashes;
  std::vector<std::string> downloads;
  uint64_t file_size = 0;
  // By side, "client" or "server": "required", "optional" or "unsupported".
  std::optional<std::map<std::string, std::string>> env;

  bool is_for_client() const;

  void fields(auto& field) {
    field("path", path);
    field("hashes", hashes);
    field("downloads", downloads);
    field("fileSize", file_size);
    field("env", env, Field::defaulted);
  }
};

// The versions of the game and its loader.
using PackDependencies = std::map<std::string, std::string>;

struct PackIndex {
  uint32_t format_version = 0;
  std::string game;
  std::string version_id;
  std::string name;
  std::vector<PackFile> files;
  PackDependencies dependencies;

  void fields(auto& field) {
    field("formatVersion", format_version);
    field("game", game);
    field("versionId", version_id);
    field("name", name);
    field("files", files);
    field("dependencies", dependencies);
  }
};

// Fails unless the pack is for the profile's Minecraft version and loader.
PackIndex read_pack_index(ZipReader& archive, std::string_view profile);

// What a pack of the profile's mods depends on. Fails when the profile's loader is not installed.
PackDependencies export_pack_dependencies(const AppHandle& app, std::string_view profile);

}  // namespace orvel
