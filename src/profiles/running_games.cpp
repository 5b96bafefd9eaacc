/*
 * Keeps a table of games by process id under one mutex, with a second mutex for launches. Lookups
 * return copies, so callers use them after the table's lock is released.
 */
#include "profiles/running_games.h"

#include "base/error.h"

namespace orvel {

void RunningGames::add(uint32_t pid, RunningGame game) {
  const std::lock_guard lock(games_mutex_);
  games_.insert_or_assign(pid, std::move(game));
}

void RunningGames::remove(uint32_t pid) {
  const std::lock_guard lock(games_mutex_);
  games_.erase(pid);
}

std::optional<RunningGame> RunningGames::find(uint32_t pid) const {
  const std::lock_guard lock(games_mutex_);
  const auto found = games_.find(pid);
  return found == games_.end() ? std::nullopt : std::optional(found->second);
}

std::map<uint32_t, RunningGame> RunningGames::all() const {
  const std::lock_guard lock(games_mutex_);
  return games_;
}

bool any_game_running(const RunningGames& games) {
  return !games.all().empty();
}

LaunchLock refuse_while_running(RunningGames& games) {
  // Locked before the check, or a launch could add its game between the two. A throw releases the
  // lock again.
  auto lock = games.lock_launches();
  if (any_game_running(games)) throw Error("Close Minecraft before changing profile files.");
  return lock;
}

}  // namespace orvel
