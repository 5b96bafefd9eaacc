/*
 * Feeds StallMeter arrivals at made-up instants and asks whether the transfer has stalled, so no
 * test has to wait. A transfer stalls when the bytes that arrived within the last span fall short
 * of the least amount, however many came before.
 */
#include "io/stall_meter.h"

#include "support/test_app.h"

namespace orvel {
namespace {

using Arrivals = std::vector<std::pair<int, uint64_t>>;

// Seconds after the start, with a span of 60 s and a least of 1024 bytes.
TEST(StallMeter, StallsOnceTooFewBytesArrivedWithinTheLastSpan) {
  // The edge of the span still counts. At 70 s the 512 bytes of second 10 are just inside and the
  // sum is 1024, which is enough; at 71 s they drop out and 512 remain. Nothing is judged until
  // more than one span has passed since the start, hence 60 against 61.
  const std::tuple<const char*, Arrivals, int, bool> cases[] = {
      {"nothing yet", {}, 60, false},
      {"nothing at all", {}, 61, true},
      {"too little from the start", {{1, 1023}}, 61, true},
      {"enough, then silence for a span", {{1, 4096}}, 61, false},
      {"enough, then silence for more", {{1, 4096}}, 62, true},
      {"enough in many pieces", {{10, 512}, {20, 256}, {30, 256}}, 70, false},
      {"the oldest of them out of the span", {{10, 512}, {20, 256}, {30, 256}}, 71, true},
      {"a trickle, never enough", {{10, 300}, {40, 300}, {70, 300}, {100, 300}}, 101, true},
      {"a large piece, then a trickle", {{10, 100'000}, {40, 10}, {60, 10}}, 71, true},
  };
  const auto start = Instant{};
  for (const auto& [name, arrivals, now, stalled] : cases) {
    StallMeter meter(60s, 1024, start);
    for (const auto& [second, bytes] : arrivals)
      meter.arrived(bytes, start + std::chrono::seconds(second));
    EXPECT_EQ(meter.is_stalled(start + std::chrono::seconds(now)), stalled) << name;
  }
}

TEST(StallMeter, AZeroSpanNeverStalls) {
  // A span of zero switches the check off, even after a day without a byte.
  const StallMeter meter(0ms, 1024, Instant{});
  EXPECT_FALSE(meter.is_stalled(Instant{} + std::chrono::hours(24)));
}

}  // namespace
}  // namespace orvel
