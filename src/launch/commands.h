/*
 * Offers launching, listing and stopping games as dispatcher commands.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "launch/launch_context.h"

namespace orvel {

void register_launch_commands(Dispatcher& commands, const LaunchContext& context);

}  // namespace orvel
