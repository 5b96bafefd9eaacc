// Installing Iris and Sodium, and switching them on and off. The choice of shader pack is left alone.
#pragma once

#include "content/shaders.h"
#include "downloads/download_state.h"

namespace orvel {

// Installs what is missing, and switches both on.
ShaderStatus shaders_enable(AppHandle& app, DownloadState& downloads, std::string_view version);

ShaderStatus shaders_disable(const AppHandle& app, std::string_view version);

// Installs what is missing, but only until that has worked once for the profile, so that mods which the player removes
// stay away. Switches nothing on, and does nothing for a profile without shaders.
void shaders_auto_install(AppHandle& app, DownloadState& downloads, std::string_view version);

}  // namespace orvel
