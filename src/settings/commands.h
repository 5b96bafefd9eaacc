/*
 * Declares the call that adds the settings commands to a dispatcher.
 */
#pragma once

#include "bridge/dispatcher.h"

namespace orvel {

void register_settings_commands(Dispatcher& commands, AppHandle& app);

}  // namespace orvel
