// Puts a mod loader on top of an installed release.
#pragma once

#include "bridge/app_handle.h"
#include "downloads/download_state.h"
#include "loaders/loader_records.h"

namespace orvel {

// Also repairs: only the files that are missing or damaged are fetched.
LoaderInstallResult install_loader(AppHandle& app, DownloadState& downloads, std::string_view version,
                                   std::string_view loader);

bool loader_profile_installed(const AppHandle& app, std::string_view version, std::string_view loader);

}  // namespace orvel
