// What the pages may do with their window. Any other "plugin:" name is refused.
#pragma once

#include "bridge/dispatcher.h"

namespace orvel {

void register_window_commands(Dispatcher& commands, MainWindow& window);

}  // namespace orvel
