/*
 * Builds a fake power supply folder and checks that is_on_battery wants a discharging battery of
 * the computer's own and no mains supply online.
 */
#include "platform/power.h"

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(Power, OnlyTheComputersOwnBatteryCounts) {
  const TempDir supplies;
  EXPECT_FALSE(is_on_battery(supplies / "missing"));

  for (const auto* battery : {"mouse", "BAT0"}) {
    put_file(supplies / battery / "type", "Battery\n");
  }
  put_file(supplies / "mouse/scope", "Device\n");
  put_file(supplies / "mouse/status", "Discharging\n");
  put_file(supplies / "AC/online", "0\n");
  EXPECT_FALSE(is_on_battery(supplies.path()));

  put_file(supplies / "BAT0/status", "Discharging\n");
  EXPECT_TRUE(is_on_battery(supplies.path()));
  // The battery still says Discharging, so the online supply alone has to turn the answer.
  put_file(supplies / "AC/online", "1\n");
  EXPECT_FALSE(is_on_battery(supplies.path()));
}

}  // namespace
}  // namespace orvel
