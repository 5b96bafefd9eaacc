// How long a running game spends on each server, going by the in-game client's presence lines.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "logs/console_reader.h"

namespace orvel {

// The name under which a server is counted: its address as reported, trimmed and in lower case.
std::optional<std::string> normalize_server_key(std::string_view address);

// What a presence line says about where the player is.
struct PresenceReport {
  std::string screen;
  std::optional<std::string> server;

  // Nothing unless the player is on a multiplayer server with a valid address.
  std::optional<std::string> server_key() const;

  void fields(auto& field) {
    field("screen", screen);
    field("server", server);
  }
};

// Nothing when the line is no presence line, or its payload does not read.
std::optional<PresenceReport> parse_presence_line(const ConsoleLine& line);

struct ServerTime {
  uint64_t ms = 0;
  uint64_t visits = 0;
};

// One per game. Times are milliseconds since the game's start.
struct ServerTimeTracker {
  std::optional<std::string> current;
  uint64_t start = 0;
  std::map<std::string, ServerTime> totals;
};

// Notes that the player is now on the server `key`, or on none. A stay of under a second is no visit.
void track_server_time(ServerTimeTracker& tracker, const std::optional<std::string>& key, uint64_t now);

}  // namespace orvel
