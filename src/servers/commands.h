/*
 * Declares the function that adds the server commands to a dispatcher.
 */
#pragma once

#include "bridge/dispatcher.h"

namespace orvel {

void register_server_commands(Dispatcher& commands, AppHandle& app);

}  // namespace orvel
