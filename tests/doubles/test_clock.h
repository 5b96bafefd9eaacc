// A clock that a test can move, so that no test waits out a real time-out.
#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/clock.h"

namespace orvel {

class TestClock : public Clock {
 public:
  enum class Mode {
    // Only `advance` moves it.
    frozen,
    // Every sleep returns at once, and moves the clock by its length.
    skipping,
    // Runs like the real one, and `advance` jumps ahead.
    flowing,
  };

  explicit TestClock(Mode mode = Mode::frozen) : mode_(mode) {}

  Instant now() const override;
  int64_t unix_ms() const override;
  bool sleep(Duration duration, std::stop_token stop) override;

  void advance(Duration duration);
  void set_unix_ms(int64_t unix_ms);
  // Waits until `count` sleeps have begun in all, and answers their lengths.
  std::vector<Duration> wait_for_sleeps(size_t count);

 private:
  Duration elapsed() const;

  const Mode mode_;
  SystemClock real_;
  const Instant start_ = real_.now();
  int64_t start_unix_ms_ = real_.unix_ms();
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  Duration skipped_{};
  std::vector<Duration> sleeps_;
};

}  // namespace orvel
