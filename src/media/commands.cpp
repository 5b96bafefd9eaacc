/*
 * Ties the names of the radio and Spotify commands to the functions that do the work. The two
 * radio file commands share `radio_file_lock`, and the Spotify commands that connect, disconnect,
 * control or ask what is playing share `spotify_lock`. The covers are shared too, between the two
 * commands that report a track.
 */
#include "media/commands.h"

#include "media/radio_metadata.h"
#include "media/spotify_playback.h"
#include "media/spotify_sign_in.h"

namespace orvel {
namespace {

// The handlers run after this function has returned. `[&]` binds to the objects behind the
// reference parameters, so `app` and `media` must live as long as the commands do, and a local
// variable must not be captured this way.
void register_radio_commands(Dispatcher& commands, AppHandle& app, Media& media) {
  using Levels = std::vector<double>;
  commands.in_place("radio_game_state", {"state"}, [&](Json state) { radio_game_state(app, media.radio, state); });
  // Absent bands are passed on as an empty list.
  commands.in_place("radio_game_bands", {"bands"},
                    [&](std::optional<Levels> bands) { radio_game_bands(app, bands.value_or(Levels{})); });
  commands.task("radio_metadata", {"source"},
                [&](MetadataSource source) { return radio_metadata(source, app.quitting()); });
  commands.task("pick_radio_files", [&] { return pick_radio_files(app, media.radio_file_lock); });
  commands.task("restore_radio_files", [&] { return restore_radio_files(app, media.radio_file_lock); });
  commands.task("radio_file_address", {"path"}, [&](Path path) { return media.tracks.address_of(path); });
}

void register_spotify_commands(Dispatcher& commands, AppHandle& app, Media& media) {
  commands.in_place("spotify_status", [&] { return spotify_status_json(load_spotify_credentials(app)); });
  commands.task("spotify_connect", [&] { return spotify_connect(app, media.spotify_lock); });
  commands.task("spotify_disconnect", [&] { return spotify_disconnect(app, media.spotify_lock); });
  // The names in braces stand in the order of the handler's parameters, so the two must change
  // together.
  commands.task("spotify_control", {"action", "playing"}, [&](std::string action, bool playing) {
    return spotify_control(app, media.spotify_lock, action, playing);
  });
  commands.task("spotify_now_playing", [&] { return spotify_now_playing(app, media.spotify_lock, media.covers); });
  // Takes no `spotify_lock`: it is handed only the cover cache, which guards its own entry.
  commands.task("spotify_system", [&] {
    return Json{{"supported", true}, {"track", as_json(system_now_playing(app, media.covers))}};
  });
}

}  // namespace

void register_media_commands(Dispatcher& commands, AppHandle& app, Media& media) {
  register_radio_commands(commands, app, media);
  register_spotify_commands(commands, app, media);
}

}  // namespace orvel
