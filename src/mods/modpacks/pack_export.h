// Writing a profile's enabled mods as a .mrpack file: as downloads where Modrinth has the jar, else inside the archive.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

// Asks the player where to, and answers that; nothing when they cancel.
std::optional<Path> run_mrpack_export(AppHandle& app, RunningGames& games, std::string_view profile);

}  // namespace orvel
