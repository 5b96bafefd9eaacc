// Gets a profile's folder ready for its game.
#pragma once

#include "platform/file.h"
#include "profiles/running_games.h"

namespace orvel {

// Creates the folder and answers its canonical path. Fails when four games are open, or one in this very folder.
Path claim_profile(const Path& profile_dir, const RunningGames& games);

// The game needs a folder of that name. A file in its place is moved into a backup folder.
void prepare_server_resource_packs(const Path& profile_dir);

// The game writes straight into these, so it needs nothing of the launcher to go on.
struct OutputLogs {
  Path folder;
  File output;
  File errors;
};

// Makes the folders that the game expects, hands it the shared server list, and empties its output logs.
OutputLogs prepare_profile(const Path& game_dir, const Path& profile_dir);

}  // namespace orvel
