/*
 * Keeps a set of the paths in use: a turn waits until its path is absent, adds it, and removes it
 * when destroyed. Paths are normalised first, so "a/../b" and "b" exclude each other.
 */
#include "downloads/turns.h"

#include "downloads/download_state.h"

namespace orvel {

Turns::Turn::Turn(Turns& turns, const Path& path, std::stop_token stop)
    : turns_(turns), path_(path.lexically_normal()) {
  std::unique_lock lock(turns_.mutex_);
  // The answer is the condition's, so a free path is taken even after a stop.
  if (!turns_.released_.wait(lock, stop, [&] { return !turns_.taken_.contains(path_); })) {
    throw installation_cancelled();
  }
  turns_.taken_.insert(path_);
}

Turns::Turn::~Turn() {
  const std::lock_guard lock(turns_.mutex_);
  turns_.taken_.erase(path_);
  // Wakes all waiters, since they may be waiting for different paths.
  turns_.released_.notify_all();
}

}  // namespace orvel
