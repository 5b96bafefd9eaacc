// What the pages may read of their window: its state, how it was made, and where it is on the desktop. Sizes and
// positions are physical pixels.
#pragma once

#include "bridge/dispatcher.h"

namespace orvel {

void register_window_queries(Dispatcher& commands, MainWindow& window);

}  // namespace orvel
