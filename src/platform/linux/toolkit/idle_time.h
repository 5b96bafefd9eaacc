// How long the player has been away from keyboard and mouse.
#pragma once

#include <optional>

#include "base/clock.h"

namespace orvel {

// Asks the X server or, under Wayland, the desktop's idle monitor. From any thread.
std::optional<Duration> desktop_idle_time();

}  // namespace orvel
