// Adds a finished game to the play statistics.
#pragma once

#include <mutex>

#include "playtime/play_stats.h"
#include "playtime/server_time.h"

namespace orvel {

// Held from reading playtime.json until saving it, so that games which end together are all counted.
struct PlaytimeLock : std::mutex {};

struct FinishedGame {
  // The profile id.
  std::string version;
  Duration run_time{};
  // The game's standard output, for games with the in-game client.
  std::optional<Path> output_log;
  ServerTimeTracker server_time;
};

// What the player is shown after a session that the in-game client summarised.
struct SessionRecap {
  SessionSummary session;
  std::string version;
  Bests bests;
  // Which of "cps", "combo", "hits" and "session" this session raised.
  std::vector<std::string> improved;

  void fields(auto& field) {
    field("session", session);
    field("version", version);
    field("bests", bests);
    field("improved", improved);
  }
};

// Fails, and leaves the file as it was, when the statistics cannot be read or saved.
std::optional<SessionRecap> record_play_session(const AppHandle& app, PlaytimeLock& lock, FinishedGame game);

}  // namespace orvel
