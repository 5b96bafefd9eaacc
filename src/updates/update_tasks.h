// When the launcher updates itself unasked: right after its start, and later only while the player is away.
#pragma once

#include "profiles/running_games.h"
#include "updates/updater_state.h"

namespace orvel {

// Starts nothing in a build without a key, nor where the launcher does not update itself.
void init_launcher_updater(AppHandle& app, LauncherUpdater& updater, RunningGames& games);

}  // namespace orvel
