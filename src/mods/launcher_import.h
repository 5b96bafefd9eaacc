// Copies the mods of another launcher's instance into a profile.
#pragma once

#include "mods/add_mods.h"
#include "mods/mod_fit.h"
#include "profiles/running_games.h"

namespace orvel {

// `source` must be the `path` of an instance that `mods_launchers` finds.
ModAddResult mods_import_launcher(const AppHandle& app, RunningGames& games, std::string_view profile,
                                  const Path& source);

// The copying alone, for a caller that holds the lock and has the policy.
ModAddResult import_launcher_mods(const AppHandle& app, std::string_view profile, const Path& source,
                                  const BlockedMods& blocked);

}  // namespace orvel
