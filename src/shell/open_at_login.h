// Starting the launcher, minimized, when the player signs in. The start-up entry is the only record of it.
#pragma once

#include "platform/folders.h"

namespace orvel {

inline constexpr std::string_view START_MINIMIZED_OPTION = "--start-minimized";

Path login_entry_path(const KnownFolders& folders);

// False also when the entry starts another copy of the launcher.
bool get_open_at_login(const KnownFolders& folders);
// Answers the state as read back.
bool set_open_at_login(const KnownFolders& folders, bool enabled);

}  // namespace orvel
