/*
 * Chooses between the Web API and the local media session for each request. With a usable token
 * the Web API is asked, and its JSON or status is turned into the pages' own types. A key press
 * keeps the Web API's verdict, while a query for the track may still fall back to the session.
 */
#include "media/spotify_playback.h"

#include "base/text.h"
#include "media/spotify_api.h"

namespace orvel {
namespace {

constexpr uint64_t MIN_COVER_WIDTH = 64;

// Whatever is wrong with the link, the app's own session still works.
std::optional<Secret> usable_token(const AppHandle& app, SpotifyLock& lock) {
  // A thrown error and a missing token both end as nothing, so callers need only one test.
  return attempt([&] { return spotify_access_token(app, lock); }).value_or(std::nullopt);
}

HttpResponse send_key(const AppHandle& app, const Secret& token, MediaKey key, bool playing) {
  if (key == MediaKey::next) return call_spotify_api(app, token, "POST", "/v1/me/player/next");
  if (key == MediaKey::previous) return call_spotify_api(app, token, "POST", "/v1/me/player/previous");
  // Only a toggle gets here: `playing` true sends pause, false sends play.
  return call_spotify_api(app, token, "PUT", playing ? "/v1/me/player/pause" : "/v1/me/player/play");
}

std::string artist_of(const Json& item) {
  const auto& artists = member(item, "artists");
  // An item without a list of artists is treated as an episode, with its show's name in their
  // place.
  if (!artists.is_array()) return text_at(member(item, "show"), "name").value_or("");
  std::vector<std::string> names;
  for (const auto& artist : artists) {
    if (const auto name = text_at(artist, "name")) names.push_back(*name);
  }
  return join(names, ", ");
}

// The smallest picture that is wide enough, else the largest. Spotify lists them widest first.
std::optional<std::string> cover_of(const Json& item) {
  const auto& album_images = member(member(item, "album"), "images");
  // A track's pictures are in its album; an item without those, such as an episode, has its own.
  const auto& images = elements(album_images.is_array() ? album_images : member(item, "images"));
  if (images.empty()) return std::nullopt;
  // Searches from the back, narrowest first: widths 640, 300, 64 give 64, and 640, 300, 32 give
  // 300. A picture without a width counts as 64 and so is wide enough.
  const auto wide_enough = std::find_if(images.rbegin(), images.rend(), [](const Json& image) {
    return unsigned_at(image, "width").value_or(MIN_COVER_WIDTH) >= MIN_COVER_WIDTH;
  });
  // With widths 60 and 30 none qualifies, so the first, 60, is taken.
  return text_at(wide_enough == images.rend() ? images.front() : *wide_enough, "url");
}

std::optional<NowPlaying> track_in(const Json& player) {
  const auto& item = member(player, "item");
  const auto title = text_at(item, "name");
  // A title is the one thing required; a missing progress or duration becomes 0.
  if (!title) return std::nullopt;
  return NowPlaying{.title = *title,
                    .artist = artist_of(item),
                    .art = cover_of(item),
                    .playing = bool_at(player, "is_playing"),
                    .progress = unsigned_at(player, "progress_ms").value_or(0),
                    .duration = unsigned_at(item, "duration_ms").value_or(0)};
}

}  // namespace

ControlResult spotify_control(const AppHandle& app, SpotifyLock& lock, std::string_view action, bool playing) {
  const auto key = parse_media_key(action);
  // The word is checked before the token, so an unknown one fails with or without a linked
  // account.
  if (!key) throw Error("Invalid Spotify playback control.");
  const auto token = usable_token(app, lock);
  if (!token) return control_spotify_session(app, *key) ? ControlResult::ok : ControlResult::nothing;

  const auto response = send_key(app, *token, *key, playing);
  if (response.ok()) return ControlResult::ok;
  // The session is not tried after a 404, even if the app is open on this computer.
  if (response.status == 404) return ControlResult::nothing;
  return response.status == 403 ? ControlResult::premium : ControlResult::error;
}

std::optional<NowPlaying> spotify_now_playing(const AppHandle& app, SpotifyLock& lock, CoverCache& covers) {
  if (const auto token = usable_token(app, lock)) {
    const auto response = call_spotify_api(app, *token, "GET", "/v1/me/player?additional_types=track%2Cepisode");
    // 204 is a success without a body to parse, so it goes to the session, as does a failed
    // status. A good answer without a titled item returns nothing and does not fall back.
    if (response.ok() && response.status != 204) return track_in(parse_json(response.body));
  }
  return system_now_playing(app, covers);
}

}  // namespace orvel
