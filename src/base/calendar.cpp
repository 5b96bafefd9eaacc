/*
 * Splits milliseconds since 1970 into a day and a time of day, and writes them as text. The zone's
 * offset is added before the split and kept beside the result, so utc_time and local_time differ
 * only in the offset they pass on.
 */
#include "base/calendar.h"

#include <fmt/chrono.h>

#include <ctime>

namespace orvel {
namespace {

using namespace std::chrono;

DateTime shifted_time(int64_t unix_ms, seconds utc_offset) {
  const sys_time<milliseconds> shifted(milliseconds(unix_ms) + utc_offset);
  // Rounds down, so the time of day isn't negative before 1970: -1 ms is 1969-12-31 with
  // 86,399,999 ms.
  const auto date = floor<days>(shifted);
  return {date, shifted - date, utc_offset};
}

std::string offset_text(seconds offset) {
  if (offset == 0s) return "Z";
  const hh_mm_ss parts(offset);
  return fmt::format("{}{:02}:{:02}", parts.is_negative() ? '-' : '+', parts.hours().count(), parts.minutes().count());
}

}  // namespace

std::string DateTime::format(std::string_view pattern) const {
  const auto whole_seconds = floor<seconds>(date + time_of_day).time_since_epoch().count();
  // The fields are already shifted to the zone, so they are read as UTC; a local conversion would
  // shift them twice.
  return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), fmt::gmtime(std::time_t{whole_seconds}));
}

std::string DateTime::rfc3339() const {
  const auto fraction = (time_of_day % 1s).count();
  return format("%Y-%m-%dT%H:%M:%S") + (fraction == 0 ? "" : fmt::format(".{:03}", fraction)) + offset_text(utc_offset);
}

DateTime utc_time(int64_t unix_ms) {
  return shifted_time(unix_ms, 0s);
}

DateTime local_time(int64_t unix_ms) {
  // Notices when the player has changed the zone meanwhile.
  tzset();
  return shifted_time(unix_ms, seconds(fmt::localtime(floor<seconds>(milliseconds(unix_ms)).count()).tm_gmtoff));
}

std::string date_text(sys_days date) {
  return DateTime{.date = date}.format("%Y-%m-%d");
}

}  // namespace orvel
