// The maker's list of mods that may not be installed.
#pragma once

#include "bridge/app_handle.h"
#include "mods/mod_fit.h"

namespace orvel {

// Asks the service every time, and fails when it cannot say: nothing from outside is installed unchecked.
BlockedMods fetch_mod_policy(const AppHandle& app);

}  // namespace orvel
