// Puts a loader's libraries and its native code in place.
#pragma once

#include "bridge/app_handle.h"
#include "downloads/download_state.h"
#include "game/libraries.h"
#include "game/version_files.h"

namespace orvel {

// Downloads under `label`, then unpacks the native jars beside the version's own native files.
// Answers how many files had to be downloaded.
uint64_t install_loader_libraries(AppHandle& app, DownloadState& downloads, std::string_view label,
                                  const VersionFiles& version, const ResolvedLibraries& libraries);

}  // namespace orvel
