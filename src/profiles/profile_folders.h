// A game profile's folder under `instances`, and the folders inside it.
#pragma once

#include <string_view>

#include "bridge/app_handle.h"

namespace orvel {

// The profile's folder, created when missing. The game directory may be a link; nothing below it may.
Path instance_dir(const AppHandle& app, std::string_view profile);

// `root`/`relative`, each missing level created. Refuses to pass through a link, so that writes stay below `root`.
Path profile_subdir(const Path& root, const Path& relative);

// The profile's mods folder, created when missing. Unlike the two above, it follows links that the player has made.
Path instance_mods_dir(const AppHandle& app, std::string_view profile);

}  // namespace orvel
