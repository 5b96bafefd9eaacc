// Follows a started game to its end, tidies up after it, and tells the pages through "game:exit".
#pragma once

#include "launch/client_link.h"
#include "launch/launch_context.h"
#include "platform/process.h"

namespace orvel {

struct StartedGame {
  Process process;
  std::string profile_id;
  Path game_dir;
  Path profile_dir;
  Path canonical_profile_dir;
  Path log_dir;
  std::string post_exit_command;
  // Only with the Orvel client.
  std::optional<ClientLink> client;
};

// Enters the game in `RunningGames` and returns; call it under the launch lock. When the launcher quits first, the
// watch just ends and the game goes on.
void watch_game_exit(const LaunchContext& context, StartedGame game);

}  // namespace orvel
