/*
 * Reads the system's steady and wall clocks, and sleeps in a way that a stop request can cut
 * short.
 */
#include "base/clock.h"

#include <condition_variable>
#include <mutex>

namespace orvel {

Instant SystemClock::now() const {
  return std::chrono::steady_clock::now();
}

int64_t SystemClock::unix_ms() const {
  return std::chrono::duration_cast<Duration>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool SystemClock::sleep(Duration duration, std::stop_token stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The condition stays false, so a spurious wake-up doesn't end the wait.
  std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace orvel
