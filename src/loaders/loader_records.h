// How a mod loader changes the start of a vanilla version: another main class, further arguments, further libraries.
#pragma once

#include "game/version_records.h"

namespace orvel {

inline constexpr std::string_view VANILLA_LOADER = "vanilla";
inline constexpr std::string_view FORGE_LOADER = "forge";
inline constexpr std::string_view FABRIC_LOADER = "fabric";
inline constexpr std::string_view LEGACY_FABRIC_LOADER = "legacy-fabric";
// The Orvel client, which is a mod on top of either Fabric.
inline constexpr std::string_view ORVEL_LOADER = "orvel";

// A library in Mojang's form, which may also describe its main jar without a `downloads` entry.
struct LoaderLibrary : Library {
  // Only carried through.
  std::optional<bool> clientreq;
  std::optional<std::string> sha1;
  std::optional<uint64_t> size;

  void fields(auto& field) {
    field("name", name);
    field("url", url);
    field("clientreq", clientreq);
    field("sha1", sha1);
    field("size", size);
    field("rules", rules);
    field("natives", natives);
    field("extract", extract);
    field("downloads", downloads);
  }
};

struct LoaderProfile {
  std::string id;
  std::string main_class;
  // The game's arguments in their older form, as one text.
  std::optional<std::string> minecraft_arguments;
  std::optional<Json> arguments;
  std::vector<LoaderLibrary> libraries;

  void fields(auto& field) {
    field("id", id);
    field("mainClass", main_class);
    field("minecraftArguments", minecraft_arguments, Field::omit_empty);
    field("arguments", arguments, Field::omit_empty);
    field("libraries", libraries, Field::defaulted);
  }
};

struct LoaderInstallResult {
  std::string loader;
  // Of the loader.
  std::string version;
  std::string profile_id;
  uint64_t downloaded = 0;

  void fields(auto& field) {
    field("loader", loader);
    field("version", version);
    field("profileId", profile_id);
    field("downloaded", downloaded);
  }
};

}  // namespace orvel
