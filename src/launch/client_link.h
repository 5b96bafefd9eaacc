// The launcher's end of the talk with the Orvel client inside one game. The client learns of the launcher from its
// environment, and speaks by printing tag lines.
#pragma once

#include <set>

#include "launch/game_switch.h"
#include "launch/launch_context.h"
#include "launch/output_reader.h"
#include "playtime/server_time.h"

namespace orvel {

class ClientLink {
 public:
  ClientLink(const LaunchContext& context, std::shared_ptr<const SwitchChannel> channel, Path output_log);

  // Hands each new tag line to whom it concerns, and waits for none of them. `elapsed` counts from the game's start.
  void read_game_output(uint32_t pid, Duration elapsed);

  const Path& output_log() const { return output_log_; }
  const ServerTimeTracker& server_time() const { return server_time_; }

 private:
  void take_switch_request(std::string_view line);
  void take_server_time(std::string_view line, Duration elapsed);

  const LaunchContext context_;
  std::shared_ptr<const SwitchChannel> channel_;
  Path output_log_;
  std::optional<GameOutputReader> reader_;
  std::set<std::string> answered_requests_;
  ServerTimeTracker server_time_;
};

}  // namespace orvel
