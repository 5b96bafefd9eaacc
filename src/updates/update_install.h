// Installing a release. Both answer true once the launcher has been asked to end, and refuse while a game runs.
#pragma once

#include "profiles/running_games.h"
#include "updates/updater_state.h"

namespace orvel {

bool install_ready_update(const AppHandle& app, LauncherUpdater& updater, RunningGames& games);

// Any release of the history. Another than the running one pauses the updates, which would undo it.
bool rollback_to_release(const AppHandle& app, std::string_view version, RunningGames& games, LauncherUpdater& updater);

}  // namespace orvel
