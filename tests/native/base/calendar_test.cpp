#include "base/calendar.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace orvel {
namespace {

TEST(Calendar, ReadsAndWritesRfc3339) {
  EXPECT_EQ(parse_rfc3339("2024-02-29T12:00:00Z"), 1'709'208'000'000);
  EXPECT_EQ(parse_rfc3339("2024-02-29t06:30:00.5-05:30"), 1'709'208'000'500);
  EXPECT_EQ(parse_rfc3339("1970-01-01T00:00:00.123999+00:00"), 123);
  EXPECT_EQ(utc_time(-1).rfc3339(), "1969-12-31T23:59:59.999Z");
  for (const auto* text : {"2023-02-29T12:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00", "2024-01-01"})
    EXPECT_FALSE(parse_rfc3339(text)) << text;
}

TEST(Calendar, LocalTimeFollowsTheZoneAndItsSummerTime) {
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  const auto winter = local_time(*parse_rfc3339("2024-01-01T03:00:00Z"));
  const auto summer = local_time(*parse_rfc3339("2024-04-01T04:30:00Z"));
  unsetenv("TZ");
  EXPECT_EQ(winter.rfc3339(), "2023-12-31T22:00:00-05:00");
  EXPECT_EQ(summer.format("%d %b, %H:%M"), "01 Apr, 00:30");
  EXPECT_EQ(date_text(summer.date - std::chrono::days(60)), "2024-02-01");
}

}  // namespace
}  // namespace orvel
