#include "io/stall_meter.h"

namespace orvel {

void StallMeter::arrived(uint64_t bytes, Instant at) {
  if (bytes == 0) return;
  pieces_.push_back({at, bytes});
  kept_bytes_ += bytes;
  while (pieces_.size() > 1 && kept_bytes_ - pieces_.front().bytes >= least_) {
    kept_bytes_ -= pieces_.front().bytes;
    pieces_.pop_front();
  }
}

bool StallMeter::is_stalled(Instant now) const {
  if (span_ <= 0ms) return false;
  // Until the least has arrived at all, the span runs from the start.
  const auto since = kept_bytes_ < least_ ? start_ : pieces_.front().at;
  return now - since > span_;
}

}  // namespace orvel
