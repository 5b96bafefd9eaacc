// The folder of small files through which the in-game client follows the launcher's music.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

inline constexpr std::string_view RADIO_STATE_FILE = "radio.json";
inline constexpr std::string_view RADIO_BANDS_FILE = "radio-bands.txt";
inline constexpr std::string_view SPOTIFY_NOW_FILE = "spotify-now.json";

// Created when missing.
Path game_media_dir(const AppHandle& app);

// The game never sees half a file.
void write_game_media_file(const Path& path, std::string_view bytes);

}  // namespace orvel
