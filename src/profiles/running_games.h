// The games that the launcher started and still tracks, and the lock that keeps launches and file changes apart.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "base/path.h"

namespace orvel {

struct RunningGame {
  // Canonical, so that a second run of the profile is noticed under any name.
  Path profile_dir;
  // Ends the process and waits until it has gone.
  std::function<void()> stop;
};

using LaunchLock = std::unique_lock<std::mutex>;

class RunningGames {
 public:
  // Held by a whole launch, by a command that changes game files, and by the clean-up after a game.
  [[nodiscard]] LaunchLock lock_launches() { return LaunchLock(launch_mutex_); }

  void add(uint32_t pid, RunningGame game);
  void remove(uint32_t pid);
  std::optional<RunningGame> find(uint32_t pid) const;
  std::map<uint32_t, RunningGame> all() const;

 private:
  std::mutex launch_mutex_;
  mutable std::mutex games_mutex_;
  std::map<uint32_t, RunningGame> games_;
};

bool any_game_running(const RunningGames& games);

// Waits for a launch in progress, then fails if a game runs. Keep the answer until the files are changed.
[[nodiscard]] LaunchLock refuse_while_running(RunningGames& games);

}  // namespace orvel
