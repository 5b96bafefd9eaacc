// Runs a modern Forge installer, which patches the game and fetches its libraries by itself.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// A failure quotes the first error lines that the installer printed. It is ended after ten minutes.
void run_forge_installer(const AppHandle& app, std::string_view java, const Path& installer, const Path& game_dir);

}  // namespace orvel
