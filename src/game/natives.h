// The game's native code, unpacked from its jars.
#pragma once

#include "bridge/app_handle.h"
#include "game/libraries.h"
#include "game/version_files.h"

namespace orvel {

// Unpacks the jar's files into the existing folder `destination`, each under its bare name. A file of that name is
// replaced in one step, so a running game keeps the one it has loaded.
void extract_natives(const NativesJar& jar, const Path& destination);

// Swaps the version's natives folder for a freshly unpacked one. A failure keeps the former folder.
void replace_version_natives(const AppHandle& app, const VersionFiles& version, const std::vector<NativesJar>& jars);

}  // namespace orvel
