// An installed version as a whole: its profile folder, and the game files it shares with the release's other profiles.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

struct RemoveVersionResult {
  bool removed_game_files = false;

  void fields(auto& field) { field("removedGameFiles", removed_game_files); }
};

// In bytes. Looks at no more than 20,000 entries, so a huge profile is under-reported.
uint64_t version_disk_size(const AppHandle& app, std::string_view version);

void open_version_folder(AppHandle& app, std::string_view version);

// Removes the profile (`with_data`) or only the client build in it, and then the release's game files unless another
// profile uses them.
RemoveVersionResult remove_version(const AppHandle& app, const RunningGames& games, std::string_view version,
                                   std::string_view minecraft_version, bool with_data);

}  // namespace orvel
