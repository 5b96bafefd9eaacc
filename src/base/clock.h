// The one source of time, so that tests can replace it.
#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>

namespace orvel {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;
using Instant = std::chrono::steady_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic: for measuring and for deadlines.
  virtual Instant now() const = 0;
  // The wall clock, in milliseconds since 1970.
  virtual int64_t unix_ms() const = 0;
  // Answers false as soon as a stop is requested: `while (clock.sleep(500ms, stop)) poll();`
  virtual bool sleep(Duration duration, std::stop_token stop) = 0;

  Duration since(Instant start) const { return std::chrono::duration_cast<Duration>(now() - start); }
};

class SystemClock : public Clock {
 public:
  Instant now() const override;
  int64_t unix_ms() const override;
  bool sleep(Duration duration, std::stop_token stop) override;
};

}  // namespace orvel
