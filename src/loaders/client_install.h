// Puts the Orvel client into the profile that is named after a Minecraft version.
#pragma once

#include "bridge/app_handle.h"
#include "downloads/download_state.h"

namespace orvel {

struct ClientInstallResult {
  // The client's own, or Minecraft's when the build names none.
  std::string version;
  std::optional<std::string> build;
  std::string channel;
  Path path;
  uint64_t downloaded = 0;

  void fields(auto& field) {
    field("version", version);
    field("build", build);
    field("channel", channel);
    field("path", path);
    field("downloaded", downloaded);
  }
};

// Runs before every launch: a jar that is up to date costs only the manifest.
ClientInstallResult install_orvel_client(AppHandle& app, DownloadState& downloads, const std::string& version,
                                         const std::optional<std::string>& account_id);

}  // namespace orvel
