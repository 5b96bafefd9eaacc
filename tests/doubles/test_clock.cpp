/*
 * Keeps time as the start plus the skipped time, to which the flowing mode adds the real time that
 * has passed. A change of the skipped time wakes the sleepers, which then compare the clock with
 * their own end again.
 */
#include "doubles/test_clock.h"

#include "base/error.h"

namespace orvel {

// The caller holds `mutex_`.
Duration TestClock::elapsed() const {
  return skipped_ + (mode_ == Mode::flowing ? real_.since(start_) : 0ms);
}

Instant TestClock::now() const {
  const std::lock_guard lock(mutex_);
  return start_ + elapsed();
}

int64_t TestClock::unix_ms() const {
  const std::lock_guard lock(mutex_);
  return start_unix_ms_ + elapsed().count();
}

bool TestClock::sleep(Duration duration, std::stop_token stop) {
  std::unique_lock lock(mutex_);
  const auto end = elapsed() + duration;
  sleeps_.push_back(duration);
  if (mode_ == Mode::skipping) skipped_ += duration;
  changed_.notify_all();
  while (elapsed() < end && !stop.stop_requested()) {
    // On a frozen clock this wait can run out in real time although the clock has not moved; the
    // loop then waits again.
    changed_.wait_for(lock, stop, end - elapsed(), [&, seen = skipped_] { return skipped_ != seen; });
  }
  return !stop.stop_requested();
}

void TestClock::advance(Duration duration) {
  const std::lock_guard lock(mutex_);
  skipped_ += duration;
  changed_.notify_all();
}

void TestClock::set_unix_ms(int64_t unix_ms) {
  const std::lock_guard lock(mutex_);
  // With 500 ms elapsed, setting 2000 stores 1500, so `unix_ms` reads 2000 at once.
  start_unix_ms_ = unix_ms - elapsed().count();
}

std::vector<Duration> TestClock::wait_for_sleeps(size_t count) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, 30s, [&] { return sleeps_.size() >= count; })) throw Error("nobody went to sleep");
  return sleeps_;
}

}  // namespace orvel
