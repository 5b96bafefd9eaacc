// Taking the place of the previous desktop build.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// Leaves the previous build a note that this one has come up, with that many accounts.
void launcher_ready(const AppHandle& app, uint32_t accounts);

// The page storage that the previous build left behind, once; null when there is none.
Json take_electron_storage(const AppHandle& app);

// Points the previous build's shortcuts at `executable`, once that build is gone. Never fails.
void migrate_old_shortcuts(const KnownFolders& folders, const Path& executable);
// Does that a while after start-up.
void start_shortcut_migration(AppHandle& app);

}  // namespace orvel
