// Installs one Minecraft release as Mojang publishes it, with a Java runtime for it.
#pragma once

#include "bridge/app_handle.h"
#include "downloads/download_state.h"

namespace orvel {

struct VanillaInstallResult {
  std::string version;
  bool installed = false;
  // As the version's metadata asks for it, which may be older than the runtime.
  uint32_t java_major = 0;
  std::string java_path;
  // The game files that were not in place; the runtime is not counted.
  uint64_t downloaded = 0;

  void fields(auto& field) {
    field("version", version);
    field("installed", installed);
    field("javaMajor", java_major);
    field("javaPath", java_path);
    field("downloaded", downloaded);
  }
};

// Verifies every file and fetches only what is missing or damaged, so it also repairs, and works offline when
// everything is in place.
VanillaInstallResult install_vanilla_release(AppHandle& app, DownloadState& downloads, std::string_view version);

}  // namespace orvel
