// Installing one resource pack from Modrinth, under the same rules as the files of a modpack.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

// Answers the pack's file name. An existing pack is never replaced.
std::string install_resource_pack(const AppHandle& app, RunningGames& games, std::string_view profile,
                                  std::string_view project);

}  // namespace orvel
