/*
 * Finds Spotify's session among the system's media sessions, to read its track or press a key. A
 * session is looked up afresh for each operation and not kept. Failures in finding, reading or
 * pressing become an empty result or false, so callers see them as no session.
 */
#include "media/spotify_session.h"

namespace orvel {
namespace {

constexpr std::string_view SPOTIFY_SESSION_NAME = "spotify";
constexpr Duration SESSION_PATIENCE = 2s;

}  // namespace

// The art stays empty, because callers add the cover in different forms: a picture address or a
// file.
NowPlaying now_playing_of(const SessionTrack& track) {
  return {.title = track.title,
          .artist = track.artist,
          .playing = track.playing,
          .progress = static_cast<uint64_t>(track.position.count()),
          .duration = static_cast<uint64_t>(track.length.count())};
}

std::optional<SessionTrack> spotify_session_track(const Deadline& deadline) {
  const auto read = [&] {
    // Finding and reading share one deadline, so the second step has only the time that the first
    // left.
    const auto session = MediaSession::find(SPOTIFY_SESSION_NAME, deadline);
    return session ? session->track(deadline) : std::nullopt;
  };
  return attempt(read).value_or(std::nullopt);
}

std::optional<NowPlaying> system_now_playing(const AppHandle& app, CoverCache& covers) {
  const auto track = spotify_session_track(Deadline(app.clock, SESSION_PATIENCE, app.quitting()));
  if (!track) return std::nullopt;
  auto now_playing = now_playing_of(*track);
  // The cover is fetched outside the two-second deadline and ends early only when the app quits.
  // Without one, the track is still returned.
  if (const auto cover = covers.fetch(*track, app.quitting())) now_playing.art = app.pictures.address_of(cover->bytes);
  return now_playing;
}

// The match is exact, so "Next" gives nothing.
std::optional<MediaKey> parse_media_key(std::string_view word) {
  if (word == "next") return MediaKey::next;
  if (word == "previous") return MediaKey::previous;
  if (word == "toggle") return MediaKey::toggle;
  return std::nullopt;
}

bool control_spotify_session(const AppHandle& app, MediaKey key) {
  const Deadline deadline(app.clock, SESSION_PATIENCE, app.quitting());
  const auto press = [&] {
    const auto session = MediaSession::find(SPOTIFY_SESSION_NAME, deadline);
    return session && session->press(key, deadline);
  };
  // False can mean no session, a refused key or an error.
  return attempt(press).value_or(false);
}

}  // namespace orvel
