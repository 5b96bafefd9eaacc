// Whether an exchange has stalled: fewer than a least number of bytes within the last span of time, measured from
// any moment, so that a server which sends a little and then falls silent is given up one span after its last bytes.
#pragma once

#include <deque>

#include "base/clock.h"

namespace orvel {

class StallMeter {
 public:
  // A zero span never stalls.
  StallMeter(Duration span, uint64_t least, Instant start) : span_(span), least_(least), start_(start) {}

  void arrived(uint64_t bytes, Instant at);
  bool is_stalled(Instant now) const;

 private:
  struct Piece {
    Instant at;
    uint64_t bytes;
  };

  Duration span_;
  uint64_t least_;
  Instant start_;
  // The newest pieces that hold the least number of bytes: at most one for each of those bytes.
  std::deque<Piece> pieces_;
  uint64_t kept_bytes_ = 0;
};

}  // namespace orvel
