// Installing a .mrpack file into a profile. A failure leaves the profile as it was, and no file is ever replaced.
#pragma once

#include "mods/modpacks/pack_files.h"
#include "profiles/running_games.h"

namespace orvel {

// Asks the player for the file; nothing when they cancel.
std::optional<PackImportResult> run_mrpack_import(AppHandle& app, RunningGames& games, std::string_view profile);

}  // namespace orvel
