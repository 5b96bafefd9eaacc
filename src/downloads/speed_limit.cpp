/*
 * Turns each count of arrived bytes into a rest by pushing one due time forward under a mutex, so
 * all transfers draw on the same allowance.
 */
#include "downloads/speed_limit.h"

#include <algorithm>

namespace orvel {
namespace {

constexpr double BYTES_PER_MEGABIT = 1'000'000.0 / 8;
// Keeps an absurd setting from overflowing the clock's arithmetic.
constexpr double LOWEST_LIMIT = 0.01;

}  // namespace

void SpeedLimit::set_megabits_per_second(double limit) {
  const std::lock_guard lock(mutex_);
  // Zero stands for no limit, and NaN ends up there too because it fails the comparison.
  bytes_per_second_ = limit > 0 ? std::max(limit, LOWEST_LIMIT) * BYTES_PER_MEGABIT : 0;
}

Duration SpeedLimit::rest_after(size_t bytes, Instant now) {
  const std::lock_guard lock(mutex_);
  if (bytes_per_second_ == 0) return 0ms;
  const std::chrono::duration<double> cost(static_cast<double>(bytes) / bytes_per_second_);
  // Starting from `now` once the due time has passed keeps idle time from being saved up for a
  // burst. At 8 megabits, 1,000,000 bytes a second, two calls of 500,000 bytes at the same instant
  // rest 500 ms and then 1000 ms.
  due_ = std::max(due_, now) + std::chrono::round<Instant::duration>(cost);
  return std::chrono::duration_cast<Duration>(due_ - now);
}

}  // namespace orvel
