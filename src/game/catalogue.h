// The Minecraft releases that can be installed.
#pragma once

#include "bridge/app_handle.h"
#include "game/version_records.h"

namespace orvel {

struct MinecraftVersionEntry {
  std::string id;
  std::string version_type;
  bool installed = false;

  void fields(auto& field) {
    field("id", id);
    field("versionType", version_type);
    field("installed", installed);
  }
};

// The releases of Mojang's version manifest, newest first; those of the cached manifest when it cannot be fetched.
std::vector<MojangVersion> fetch_releases(const Path& game_dir, const Clock& clock, std::stop_token stop);

std::vector<MinecraftVersionEntry> minecraft_versions(const AppHandle& app);
// Also false while the logging configuration that a launch needs is not in place, as after an update of the launcher
// that began to install it, so that preparing the version installs it.
bool minecraft_version_installed(const AppHandle& app, std::string_view version);

}  // namespace orvel
