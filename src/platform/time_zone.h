// The local time zone, read once for the whole run.
#pragma once

namespace orvel {

// Without TZ the C library looks at the system's zone file again at every conversion to local time, and libzip
// converts the time of every entry of an archive that it opens: a profile's mods cost tens of thousands of look-ups.
// This names the system's zone in TZ, once, before any thread starts. Children get the environment as it was.
void pin_time_zone();

}  // namespace orvel
