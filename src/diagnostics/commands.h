/*
 * Declares the function that adds the diagnostics commands to a dispatcher.
 */
#pragma once

#include "bridge/dispatcher.h"

namespace orvel {

void register_diagnostics_commands(Dispatcher& commands, AppHandle& app);

}  // namespace orvel
