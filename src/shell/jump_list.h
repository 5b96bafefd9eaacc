// The versions that the launcher's taskbar button offers to play.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// The last version, then the most played ones. The list is written in the background, and a failure only printed.
void update_jump_list(AppHandle& app);

}  // namespace orvel
