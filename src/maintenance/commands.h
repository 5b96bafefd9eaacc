/*
 * Declares the function that binds the maintenance commands to a dispatcher.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "profiles/running_games.h"

namespace orvel {

void register_maintenance_commands(Dispatcher& commands, AppHandle& app, RunningGames& games);

}  // namespace orvel
