// Where the computer gets its power from.
#pragma once

#include "base/path.h"

namespace orvel {

// False when it is plugged in, and whenever the system does not say.
bool is_on_battery();
// The same, going by a folder that is laid out like the system's list of power supplies.
bool is_on_battery(const Path& power_supplies);

}  // namespace orvel
