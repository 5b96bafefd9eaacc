/*
 * Runs a loop that reads Spotify's media session, describes the track as JSON and writes it for
 * the game. The cover goes into a file of its own, and the JSON names that file. Each pass stamps
 * the time, even when no track is found.
 */
#include "media/media_bridge.h"

#include "base/unicode.h"
#include "io/files.h"
#include "media/game_media.h"
#include "media/spotify_session.h"

namespace orvel {
namespace {

constexpr Duration TRACK_PATIENCE = 1s;
constexpr Duration STEP_PAUSE = 1500ms;
constexpr std::string_view ART_FILE_PREFIX = "spotify-art-";
constexpr size_t ART_NAME_DIGITS = 12;

void remove_other_art_files(const Path& kept) {
  for (const auto& entry : list_folder_sorted(kept.parent_path())) {
    // Each removal is attempted by itself, so one file that cannot be removed does not keep the
    // rest.
    if (entry.name.starts_with(ART_FILE_PREFIX) && entry.path != kept) attempt([&] { remove_entry(entry.path); });
  }
}

std::optional<Path> write_spotify_art_file(const Path& folder, const CachedArt& art) {
  // The name depends on the track key, so a later pass for the same track finds its file and
  // writes nothing.
  const auto digits = digest_hex(Algorithm::sha256, art.track_key).substr(0, ART_NAME_DIGITS);
  const auto path = folder / fmt::format("{}{}.{}", ART_FILE_PREFIX, digits, art.extension);
  if (path_exists(path)) return path;
  if (!attempt([&] { write_game_media_file(path, art.bytes); })) return std::nullopt;
  // Runs only after the new cover is written, so a failed write leaves the earlier files in place.
  remove_other_art_files(path);
  return path;
}

Json describe_track(AppHandle& app, CoverCache& covers, const Path& folder, const SessionTrack& track) {
  auto description = as_json(now_playing_of(track));
  // Without a cover the description has no "artFile"; the next pass asks again.
  const auto cover = covers.cached_or_request(track, app.tasks);
  const auto art_file = cover ? write_spotify_art_file(folder, *cover) : std::nullopt;
  if (art_file) description["artFile"] = utf8_lossy(art_file->string());
  return description;
}

}  // namespace

void write_game_now_playing(AppHandle& app, CoverCache& covers, const Path& folder, std::stop_token stop) {
  // The first write comes before any pause, and the result of the sleep decides whether another
  // pass follows.
  do {
    const auto track = spotify_session_track(Deadline(app.clock, TRACK_PATIENCE, stop));
    // A read that the stop cut short says nothing about the track, and another game may still be reading the file.
    if (stop.stop_requested()) return;
    auto now = track ? describe_track(app, covers, folder, *track) : Json{{"art", nullptr}};
    now["at"] = std::max<int64_t>(app.clock.unix_ms(), 0);
    attempt([&] { write_game_media_file(folder / SPOTIFY_NOW_FILE, json_text(now)); });
  } while (app.clock.sleep(STEP_PAUSE, stop));
}

}  // namespace orvel
