// Tells the in-game client what the Spotify app is playing.
#pragma once

#include "bridge/app_handle.h"
#include "media/cover_cache.h"

namespace orvel {

// Keeps the track and its cover up to date in the game-media folder, until it is stopped. Never fails.
void write_game_now_playing(AppHandle& app, CoverCache& covers, const Path& folder, std::stop_token stop);

}  // namespace orvel
