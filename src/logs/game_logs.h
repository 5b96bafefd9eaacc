// The games' logs as the player sees them, always redacted.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

struct LogVersion {
  std::string version;
  // When the profile's newest log was written.
  uint64_t at = 0;

  void fields(auto& field) {
    field("version", version);
    field("at", at);
  }
};

struct LogTail {
  std::string text;
  // When the file was written; 0 when there is none.
  uint64_t at = 0;

  void fields(auto& field) {
    field("text", text);
    field("at", at);
  }
};

// The log of the game that ended last.
class RecentGameLog {
 public:
  std::string text() const;
  void replace(std::string text);

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

// Keeps and answers the end of a finished game's newest log or, with `all_files` (after a crash), of its newest three.
// Never fails: any problem gives an empty text.
std::string record_recent_game_log(const AppHandle& app, RecentGameLog& recent, std::string_view version,
                                   bool all_files);

LogTail tail_log(const AppHandle& app, std::string_view version, std::optional<uint32_t> lines);

// The profiles that have logs, newest first.
std::vector<LogVersion> log_versions(const AppHandle& app);

void open_game_logs(AppHandle& app, std::string_view version);

}  // namespace orvel
