// The player's lifetime figures, kept in playtime.json. Lengths are milliseconds; moments, milliseconds since 1970.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json_record.h"
#include "bridge/app_handle.h"

namespace orvel {

struct Bests {
  uint32_t cps = 0;
  uint32_t combo = 0;
  uint32_t hits = 0;
  uint64_t session_ms = 0;

  void fields(auto& field) {
    field("cps", cps, Field::defaulted);
    field("combo", combo, Field::defaulted);
    field("hits", hits, Field::defaulted);
    field("sessionMs", session_ms, Field::defaulted);
  }
};

struct RecentServer {
  std::string address;
  // The profile with which it was last played.
  std::string version;
  int64_t at = 0;

  void fields(auto& field) {
    field("address", address);
    field("version", version);
    field("at", at);
  }
};

// The in-game client's own account of one session.
struct SessionSummary {
  uint64_t ms = 0;
  uint32_t hits = 0;
  uint32_t best_combo = 0;
  uint32_t max_cps = 0;
  std::optional<uint32_t> avg_fps;
  std::optional<uint32_t> min_fps;
  uint64_t blocks = 0;
  std::vector<std::string> servers;

  void fields(auto& field) {
    field("ms", ms);
    field("hits", hits);
    field("bestCombo", best_combo);
    field("maxCps", max_cps);
    field("avgFps", avg_fps, Field::omit_empty);
    field("minFps", min_fps, Field::omit_empty);
    field("blocks", blocks);
    field("servers", servers);
  }
};

struct HistoryEntry {
  SessionSummary summary;
  std::string version;
  int64_t at = 0;

  void fields(auto& field) {
    summary.fields(field);
    field("version", version);
    field("at", at);
  }
};

struct PlayStats {
  using Totals = std::map<std::string, uint64_t>;

  uint64_t total_ms = 0;
  uint64_t sessions = 0;
  // By profile id.
  Totals by_version;
  int64_t last_played = 0;
  uint64_t longest_ms = 0;
  // Newest first, like `history`.
  std::vector<RecentServer> recent;
  // By local date, such as "2026-03-09".
  Totals by_day;
  Totals by_server;
  Totals server_sessions;
  std::optional<Bests> bests;
  std::vector<HistoryEntry> history;

  void fields(auto& field) {
    field("totalMs", total_ms, Field::defaulted);
    field("sessions", sessions, Field::defaulted);
    field("byVersion", by_version, Field::defaulted);
    field("lastPlayed", last_played, Field::defaulted);
    field("longestMs", longest_ms, Field::defaulted);
    field("recent", recent, Field::defaulted);
    field("byDay", by_day, Field::defaulted);
    field("byServer", by_server, Field::defaulted);
    field("serverSessions", server_sessions, Field::defaulted);
    field("bests", bests, Field::omit_empty);
    field("history", history, Field::defaulted);
  }
};

Path playtime_file_path(const AppHandle& app);

void write_play_stats(const Path& primary, const PlayStats& stats);

// This build's figures or, until it has recorded a session, those of the previous build.
PlayStats playtime_stats(const AppHandle& app);

// The personal bests as the game takes them, such as "cps:12,combo:4,hits:300". Never fails.
std::optional<std::string> bests_jvm_value(const AppHandle& app);

}  // namespace orvel
