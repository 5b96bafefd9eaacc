// The tray icon with its menu, and the rule that closing the window hides it there.
#pragma once

#include "shell/deep_links.h"

namespace orvel {

// Neither fails: without a tray, closing the window ends the launcher.
void start_tray(AppHandle& app, PendingLink& pending);
// Reads the recently played servers again.
void refresh_tray_menu(AppHandle& app, PendingLink& pending);

}  // namespace orvel
