// Adds the promoted Forge build to an installed release.
#pragma once

#include "bridge/app_handle.h"
#include "downloads/download_state.h"
#include "game/version_files.h"
#include "loaders/loader_records.h"

namespace orvel {

LoaderInstallResult install_forge(AppHandle& app, DownloadState& downloads, const Path& game_dir,
                                  const VersionFiles& version);

}  // namespace orvel
