/*
 * Passes the radio's state and levels from the pages to files in the game-media folder, and
 * commands back as an event. The state is also kept as text in MediaState, so
 * write_radio_state_file can put the latest one into a folder without asking the pages again. The
 * levels are not kept.
 */
#include "media/game_radio.h"

#include <span>

#include "base/text.h"
#include "media/game_media.h"

namespace orvel {
namespace {

constexpr size_t MAX_STATE_BYTES = 256 * 1024;
constexpr size_t MAX_BANDS = 64;

constexpr std::string_view RADIO_COMMANDS[] = {
    "mix",    "play",     "stop",     "next",      "seek",      "toggle",     "volume",      "repeat",
    "remote", "previous", "favorite", "queuePlay", "playSaved", "queueClear", "queueRemove", "clearHistory",
};

}  // namespace

void radio_game_state(const AppHandle& app, MediaState& media, const Json& state) {
  // Both checks come before the lock, so a refused state leaves the kept text and the file as they
  // were.
  if (!state.is_object()) throw Error("Invalid radio state.");
  auto json = json_text(state);
  if (json.size() > MAX_STATE_BYTES) throw Error("The radio state exceeds 256 KB.");
  const std::lock_guard lock(media.mutex);
  media.json = std::move(json);
  write_game_media_file(game_media_dir(app) / RADIO_STATE_FILE, media.json);
}

void radio_game_bands(const AppHandle& app, const std::vector<double>& bands) {
  auto line = fmt::to_string(std::max<int64_t>(app.clock.unix_ms(), 0));
  // At 1700000000000 ms, the levels 0.5, 2 and -1 give "1700000000000 0.500 1.000 0.000". NaN also
  // becomes 0.000, because it fails the test for being above 0.
  for (const auto level : std::span(bands).first(std::min(bands.size(), MAX_BANDS))) {
    line += fmt::format(" {:.3f}", level > 0 ? std::min(level, 1.0) : 0.0);
  }
  write_game_media_file(game_media_dir(app) / RADIO_BANDS_FILE, line);
}

void write_radio_state_file(MediaState& media, const Path& folder) {
  const std::lock_guard lock(media.mutex);
  attempt([&] { write_game_media_file(folder / RADIO_STATE_FILE, media.json); });
}

void forward_radio_game_command(const AppHandle& app, std::string_view text) {
  const auto command = attempt([&] { return parse_json(text); });
  // A missing "cmd" becomes an empty word, which is not in the list, so the text is dropped
  // without an error.
  if (!command || !is_one_of(text_at(*command, "cmd").value_or(""), RADIO_COMMANDS)) return;
  app.emit("radio:game-command", *command);
}

}  // namespace orvel
