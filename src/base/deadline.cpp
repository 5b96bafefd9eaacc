/*
 * Measures the time left against the clock, and throws on a stop or on running out.
 */
#include "base/deadline.h"

#include <algorithm>

#include "base/error.h"

namespace orvel {

std::optional<Duration> Deadline::remaining() const {
  if (!clock_) return std::nullopt;
  // Rounds up, so that 0ms means the end has come: 0.3 ms left still gives 1ms.
  return std::max(std::chrono::ceil<Duration>(end_ - clock_->now()), 0ms);
}

void Deadline::check() const {
  if (stop_.stop_requested()) throw Error(std::errc::operation_canceled, "the operation was cancelled");
  if (remaining() == 0ms) throw Error(std::errc::timed_out, "the operation timed out");
}

}  // namespace orvel
