// What the in-game client's tag lines say about a game that has ended.
#pragma once

#include "playtime/play_stats.h"

namespace orvel {

inline constexpr size_t MAX_RECENT_SERVERS = 6;

struct SessionLog {
  // Server keys, newest first, each once.
  std::vector<std::string> servers;
  // The last summary that fits into the time the game ran, with its servers as keys.
  std::optional<SessionSummary> summary;
};

// Looks at the end of the game's output. An unreadable log is reported on standard error, and says nothing.
SessionLog read_session_log(const Path& output_log, uint64_t run_ms);

}  // namespace orvel
