// The launcher's end of the talk with the Orvel client inside one game. The client learns of the launcher from its
// environment, and speaks by printing tag lines.
#pragma once

#include <set>

#include "launch/game_environment.h"
#include "launch/launch_context.h"
#include "launch/output_reader.h"
#include "playtime/server_time.h"

namespace orvel {

class ClientLink {
 public:
  // Makes the files and folders that the client reads, and names them in the game's `environment`.
  ClientLink(const LaunchContext& context, Path output_log, Environment& environment);

  // Keeps the client informed of what Spotify plays, until the answer is stopped.
  std::stop_source start_now_playing() const;

  // Hands each new tag line to whom it concerns, and waits for none of them. `elapsed` counts from the game's start.
  void read_game_output(uint32_t pid, Duration elapsed);

  const Path& output_log() const { return output_log_; }
  const ServerTimeTracker& server_time() const { return server_time_; }

 private:
  void take_switch_request(const ConsoleLine& line);
  void take_media_key(std::string_view word);
  void take_server_time(const ConsoleLine& line, Duration elapsed);

  const LaunchContext context_;
  std::shared_ptr<const SwitchChannel> channel_;
  // Nothing when it could not be made: the game then runs without music.
  std::optional<Path> media_dir_;
  Path output_log_;
  std::optional<GameOutputReader> reader_;
  std::set<std::string> answered_requests_;
  std::optional<Instant> last_media_key_;
  ServerTimeTracker server_time_;
};

}  // namespace orvel
