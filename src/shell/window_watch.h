// Whether the player can see the launcher.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

// Shown and not minimized.
bool desktop_visible(const AppHandle& app);

// Tells the pages of every change of visibility, and gives memory back while a game runs and the window is out of
// sight.
void start_window_watch(AppHandle& app, const RunningGames& games);

}  // namespace orvel
