// How long a wait on another process or on a socket may go on.
#pragma once

#include <optional>
#include <stop_token>

#include "base/clock.h"

namespace orvel {

// One deadline can cover several waits in a row: `const Deadline deadline(app.clock, 2s, stop);`
class Deadline {
 public:
  // Without a time limit.
  explicit Deadline(std::stop_token stop = {}) : stop_(std::move(stop)) {}
  Deadline(const Clock& clock, Duration limit, std::stop_token stop = {})
      : clock_(&clock), end_(clock.now() + limit), stop_(std::move(stop)) {}

  // Nothing when there is no time limit.
  std::optional<Duration> remaining() const;
  const std::stop_token& stop() const { return stop_; }

  // Fails with `std::errc::operation_canceled` after a stop, and with `std::errc::timed_out` when the time is up.
  void check() const;

 private:
  const Clock* clock_ = nullptr;
  Instant end_;
  std::stop_token stop_;
};

}  // namespace orvel
