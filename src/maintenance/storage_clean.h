// Removes the game profiles' old logs and crash reports, and the small copies of screenshots that are gone.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

// Answers the bytes removed. No game can start meanwhile.
uint64_t storage_clean(const AppHandle& app, RunningGames& games);

}  // namespace orvel
