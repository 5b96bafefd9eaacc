/*
 * Declares the registration of the social commands, whose handlers keep references to the app,
 * presence and realtime objects, so these must outlive them.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "social/presence.h"
#include "social/realtime.h"

namespace orvel {

void register_social_commands(Dispatcher& commands, AppHandle& app, Presence& presence, Realtime& realtime);

}  // namespace orvel
