// The commands that are about the launcher as a whole.
#pragma once

#include "bridge/dispatcher.h"

namespace orvel {

void register_app_commands(Dispatcher& commands, AppHandle& app);

}  // namespace orvel
