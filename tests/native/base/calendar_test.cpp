/*
 * Checks calendar times in UTC and in a zone with summer time.
 */
#include "base/calendar.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace orvel {
namespace {

TEST(Calendar, WritesRfc3339) {
  EXPECT_EQ(utc_time(1'709'208'000'500).rfc3339(), "2024-02-29T12:00:00.500Z");
  // Rounds down, not towards zero: -1 ms is the last millisecond of the second before 1970.
  EXPECT_EQ(utc_time(-1).rfc3339(), "1969-12-31T23:59:59.999Z");
}

TEST(Calendar, LocalTimeFollowsTheZoneAndItsSummerTime) {
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  const auto winter = local_time(1'704'078'000'000);  // 2024-01-01T03:00:00Z
  const auto summer = local_time(1'711'945'800'000);  // 2024-04-01T04:30:00Z
  unsetenv("TZ");
  EXPECT_EQ(winter.rfc3339(), "2023-12-31T22:00:00-05:00");
  EXPECT_EQ(summer.format("%d %b, %H:%M"), "01 Apr, 00:30");
  // Goes back 31 days through March and 29 through the leap February.
  EXPECT_EQ(date_text(summer.date - std::chrono::days(60)), "2024-02-01");
}

}  // namespace
}  // namespace orvel
