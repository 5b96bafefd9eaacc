// The player's limit on download speed, shared by all transfers.
#pragma once

#include <mutex>

#include "base/clock.h"

namespace orvel {

class SpeedLimit {
 public:
  // Anything but a positive number lifts the limit.
  void set_megabits_per_second(double limit);

  // Counts bytes that have arrived, and answers how long their transfer must rest to stay within the limit.
  Duration rest_after(size_t bytes, Instant now);

 private:
  std::mutex mutex_;
  double bytes_per_second_ = 0;
  // When all the bytes counted so far would have arrived at the limit's pace.
  Instant due_{};
};

}  // namespace orvel
