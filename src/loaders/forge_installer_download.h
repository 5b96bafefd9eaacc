// Fetches the installer of a Forge build from Forge's repository.
#pragma once

#include "bridge/app_handle.h"
#include "downloads/download_state.h"

namespace orvel {

// Tries each name that the build may be published under, and answers the file in `folder`. The installer is a
// program, so one without a matching digest in the repository is never answered.
Path download_forge_installer(AppHandle& app, DownloadState& downloads, const Path& folder, std::string_view version,
                              std::string_view build);

}  // namespace orvel
