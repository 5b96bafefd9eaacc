// The three folders that hold the launcher's data. Each call looks afresh, and none creates anything.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// Game installations and profiles. Fails when the settings cannot be read.
Path game_dir(const AppHandle& app);
// What this build shares with the previous one: accounts, play time, hand-over files.
Path shared_data_dir(const AppHandle& app);
// This build's alone: settings, Java runtimes, media files.
Path app_data_dir(const AppHandle& app);

// The game directory under the product's former name.
Path legacy_game_dir(const AppHandle& app);

void open_game_directory(AppHandle& app);

}  // namespace orvel
