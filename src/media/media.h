// The managed objects of the radio and of Spotify.
#pragma once

#include "media/cover_cache.h"
#include "media/game_radio.h"
#include "media/radio_files.h"
#include "media/spotify_credentials.h"
#include "media/track_server.h"

namespace orvel {

struct Media {
  explicit Media(AppHandle& app) : tracks(app) {}

  MediaState radio;
  RadioFileLock radio_file_lock;
  TrackServer tracks;
  SpotifyLock spotify_lock;
  CoverCache covers;
};

}  // namespace orvel
