// What Discord shows of the player, in the shape that its activity command takes.
#pragma once

#include "settings/settings.h"
#include "social/presence.h"

namespace orvel {

// Null when nothing is to be shown. `idle` is the time since the player last touched keyboard or mouse.
Json build_presence_activity(const PresenceModel& model, const Settings& settings, Duration idle);

}  // namespace orvel
