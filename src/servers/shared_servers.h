// One server list for all profiles. A launch copies it into the profile; the exit brings the player's changes back.
//
// What a launch wrote, the snapshot, stays in the profile's folder until those changes are merged. So they survive a
// game that outlives the launcher: the profile's next launch merges them first.
//
// Call them under the launch lock, but for `read_server_changes`. A failure loses nothing, and is no reason to stop a
// launch.
#pragma once

#include "servers/server_list.h"

namespace orvel {

// The first launch builds the shared list from the lists of all profiles.
void sync_servers_for_launch(const Path& game_dir, const Path& instance);

// Does nothing when the profile has no snapshot.
void sync_servers_after_exit(const Path& game_dir, const Path& instance);

// The two steps of `sync_servers_after_exit`. The first reads only the profile's own files, so it needs no lock while
// the game that ended still holds the profile.
struct ServerChanges {
  ServerList snapshot;
  // Nothing once the player has deleted the list.
  std::optional<ServerList> current;
};
// Nothing when the profile has no snapshot.
std::optional<ServerChanges> read_server_changes(const Path& instance);
void save_server_changes(const Path& game_dir, const Path& instance, const ServerChanges& changes);

}  // namespace orvel
