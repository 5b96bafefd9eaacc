// Spotify's track and keys for the pages: through the Web API for a linked account, else through the app's session.
#pragma once

#include "media/spotify_credentials.h"
#include "media/spotify_session.h"

namespace orvel {

enum class ControlResult {
  ok,
  // No player is active.
  nothing,
  // The account may not control playback.
  premium,
  error,
};
constexpr auto enum_names(ControlResult) {
  return std::array{"ok", "nothing", "premium", "error"};
}

// `playing` tells a toggle whether to pause or to play.
ControlResult spotify_control(const AppHandle& app, SpotifyLock& lock, std::string_view action, bool playing);
std::optional<NowPlaying> spotify_now_playing(const AppHandle& app, SpotifyLock& lock, CoverCache& covers);

}  // namespace orvel
