// Dates and times of day, made from the milliseconds since 1970 that `Clock::unix_ms` answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

struct DateTime {
  // A calendar day, so that `date - std::chrono::days(60)` is right across a change of summer time.
  std::chrono::sys_days date;
  std::chrono::milliseconds time_of_day;
  // How far the zone is ahead of UTC.
  std::chrono::seconds utc_offset;

  // With strftime's fields for dates and times, such as "%Y-%m-%d %H:%M:%S"; names are English.
  std::string format(std::string_view pattern) const;
  // Such as "2026-03-09T14:05:00.250+01:00". UTC is written "Z", and a whole second has no fraction.
  std::string rfc3339() const;
};

DateTime utc_time(int64_t unix_ms);
// In the system's time zone.
DateTime local_time(int64_t unix_ms);

// Such as "2026-03-09".
std::string date_text(std::chrono::sys_days date);

}  // namespace orvel
