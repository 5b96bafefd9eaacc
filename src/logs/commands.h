#pragma once

#include "bridge/dispatcher.h"
#include "logs/game_logs.h"

namespace orvel {

void register_log_commands(Dispatcher& commands, AppHandle& app, RecentGameLog& recent);

}  // namespace orvel
