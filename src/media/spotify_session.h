// The Spotify app on this computer, read and controlled through its media session. It needs no linked account.
// The app is looked up afresh for each call, and no call fails.
#pragma once

#include "bridge/app_handle.h"
#include "media/cover_cache.h"

namespace orvel {

struct NowPlaying {
  std::string title;
  std::string artist;
  // The cover's address.
  std::optional<std::string> art;
  std::optional<bool> playing;
  // Both in milliseconds.
  uint64_t progress = 0;
  uint64_t duration = 0;

  void fields(auto& field) {
    field("art", art);
    field("artist", artist);
    field("duration", duration);
    field("playing", playing);
    field("progress", progress);
    field("title", title);
  }
};

// Without its cover.
NowPlaying now_playing_of(const SessionTrack& track);

std::optional<SessionTrack> spotify_session_track(const Deadline& deadline);
// The cover comes as a data address.
std::optional<NowPlaying> system_now_playing(const AppHandle& app, CoverCache& covers);

// The key for exactly "next", "previous" or "toggle".
std::optional<MediaKey> parse_media_key(std::string_view word);
// Waits two seconds at most, and answers whether the app accepted the key.
bool control_spotify_session(const AppHandle& app, MediaKey key);

}  // namespace orvel
