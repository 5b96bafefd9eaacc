// The local time zone, read once for the whole run.
#pragma once

#include <string_view>

namespace orvel {

// Without TZ the C library looks at the system's zone file again at every conversion to local time, and libzip
// converts the time of every entry of an archive that it opens: a profile's mods cost tens of thousands of look-ups.
// This names the system's zone in TZ, once, before any thread starts. Children get the environment as it was.
void pin_time_zone();

// True for the TZ that `pin_time_zone` set, which children must not inherit.
bool is_pinned_time_zone(std::string_view variable);

}  // namespace orvel
