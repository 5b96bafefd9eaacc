/*
 * Declares the one function that adds the update commands to a dispatcher.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "profiles/running_games.h"
#include "updates/updater_state.h"

namespace orvel {

void register_update_commands(Dispatcher& commands, AppHandle& app, LauncherUpdater& updater, RunningGames& games);

}  // namespace orvel
