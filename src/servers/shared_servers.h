// One server list for all profiles. A launch copies it into the profile; the exit brings the player's changes back.
//
// What a launch wrote, the snapshot, stays in the profile's folder until those changes are merged. So they survive a
// game that outlives the launcher: the profile's next launch merges them first.
//
// Call both under the launch lock. A failure loses nothing, and is no reason to stop a launch.
#pragma once

#include "base/path.h"

namespace orvel {

// The first launch builds the shared list from the lists of all profiles.
void sync_servers_for_launch(const Path& game_dir, const Path& instance);

// Does nothing when the profile has no snapshot.
void sync_servers_after_exit(const Path& game_dir, const Path& instance);

}  // namespace orvel
