// Adds Fabric or Legacy Fabric to an installed release. The two differ only in the service that describes them.
#pragma once

#include "bridge/app_handle.h"
#include "config/services.h"
#include "downloads/download_state.h"
#include "game/version_files.h"
#include "loaders/loader_records.h"

namespace orvel {

struct FabricKind {
  std::string_view loader;
  std::string_view meta_base;
  std::string_view progress_label;
};

inline constexpr FabricKind FABRIC{
    .loader = FABRIC_LOADER, .meta_base = config::FABRIC_META_BASE, .progress_label = "Downloading Fabric libraries"};

inline constexpr FabricKind LEGACY_FABRIC{.loader = LEGACY_FABRIC_LOADER,
                                          .meta_base = config::LEGACY_FABRIC_META_BASE,
                                          .progress_label = "Downloading Legacy Fabric libraries"};

LoaderInstallResult install_fabric_loader(AppHandle& app, DownloadState& downloads, const Path& game_dir,
                                          const VersionFiles& version, const FabricKind& kind);

}  // namespace orvel
