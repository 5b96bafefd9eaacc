// Between the pages' radio player and the in-game client: its state and levels one way, commands the other.
#pragma once

#include <mutex>
#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

// The radio state that the pages last sent. The launcher passes it on without looking inside.
struct MediaState {
  // Also held while the file is written, so that an older state never replaces a newer one.
  std::mutex mutex;
  std::string json = "null";
};

void radio_game_state(const AppHandle& app, MediaState& media, const Json& state);
void radio_game_bands(const AppHandle& app, const std::vector<double>& bands);

// Before a game starts. Never fails.
void write_radio_state_file(MediaState& media, const Path& folder);

// Hands the payload of a game's radio line to the pages, if it is a known command.
void forward_radio_game_command(const AppHandle& app, std::string_view text);

}  // namespace orvel
